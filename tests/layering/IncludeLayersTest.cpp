/*
 * Holds the project's sources to their layers and shows that the checks can fail. The first two
 * tests run on the real table and the real source tree. The other two use a table with a cycle put
 * in and a small temporary tree with known offences, so an empty report from the first two means
 * something.
 */
#include "layering/IncludeLayers.h"

#include "support/TempDirectory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace layering {
namespace {

// Turns the edges into a failure message, one line each; an empty `included` marks a file whose
// folder is unknown.
std::string Describe(const std::vector<IncludeEdge>& edges) {
    std::string text;
    for (const IncludeEdge& edge : edges) {
        text += edge.included.empty() ? edge.file + " is in a folder the layers do not name\n"
                                      : edge.file + " -> " + edge.included + "\n";
    }
    return text;
}

TEST(IncludeLayersTest, TheLayersHaveNoCycle) {
    EXPECT_TRUE(FoldersInCycles(ProjectLayers()).empty());
}

TEST(IncludeLayersTest, NoIncludeOfTheSourceTreeRunsBackUp) {
    // The macro must expand to a string literal, since it is joined to "/src" by literal
    // concatenation.
    const auto forbidden =
        ForbiddenIncludes(FAJOVIA_SOURCE_DIR "/src", ProjectLayers(), ProjectExceptions());
    EXPECT_TRUE(forbidden.empty()) << Describe(forbidden);
}

TEST(IncludeLayersTest, ACycleInTheTableIsFound) {
    // This is a copy, so the shared table stays as it is for the other tests.
    LayerTable table = ProjectLayers();
    // "platform/ui" already reaches "platform/core" through scene3d, render and io, so this edge
    // closes a loop holding both. "platform/math" leads nowhere and must stay out of the result.
    table["platform/core"].insert("platform/ui");
    const auto cyclic = FoldersInCycles(table);
    EXPECT_NE(std::find(cyclic.begin(), cyclic.end(), "platform/core"), cyclic.end());
    EXPECT_NE(std::find(cyclic.begin(), cyclic.end(), "platform/ui"), cyclic.end());
    EXPECT_EQ(std::find(cyclic.begin(), cyclic.end(), "platform/math"), cyclic.end());
}

// A small tree with one include of each kind: down, sideways in its folder, up, an unknown
// folder, a system header, and one allowed only by an exception.
TEST(IncludeLayersTest, AnIncludeThatRunsUpIsReportedWithItsFile) {
    testsupport::TempDirectory tree;
    // Folders are made first because a file stream does not create them. The stream is a
    // temporary, closed at the end of its statement, so the text is written before the tree is
    // scanned.
    const auto write = [&](const std::string& file, const std::string& text) {
        std::filesystem::create_directories((tree.Path() / file).parent_path());
        std::ofstream(tree.Path() / file) << text;
    };
    write("platform/core/Log.h", "#include <string>\n#include \"platform/math/Vec2.h\"\n");
    write("platform/math/Vec2.h", "");
    write("platform/ui/Text.h",
          "#include \"platform/core/Log.h\"\n#include \"platform/ui/Image.h\"\n");
    write("platform/ui/Image.h", "");
    // The odd spacing is deliberate: it is valid in C++ and must still be recognised.
    write("platform/core/Engine.cpp", "  #  include \"platform/ui/Text.h\"\n");
    write("app/AppServices.cpp", "#include \"platform/backend/Window.h\"\n");
    write("app/Other.cpp", "#include \"platform/backend/Window.h\"\n");
    write("platform/backend/Window.h", "");
    write("gadgets/Thing.cpp", "");

    const auto forbidden = ForbiddenIncludes(tree.Path(), ProjectLayers(), ProjectExceptions());
    // The order is part of the check, as files are visited sorted by path. AppServices.cpp has the
    // same include as Other.cpp, but only the former is among the exceptions.
    EXPECT_EQ(forbidden,
              (std::vector<IncludeEdge>{{"app/Other.cpp", "platform/backend/Window.h"},
                                        {"gadgets/Thing.cpp", ""},
                                        {"platform/core/Engine.cpp", "platform/ui/Text.h"}}))
        << Describe(forbidden);
}

} // namespace
} // namespace layering
