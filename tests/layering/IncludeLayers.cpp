/*
 * Checks the quoted includes of a source tree against a table of folders and the folders each may
 * use. ForbiddenIncludes walks the tree, finds the folder of each file and of what it includes,
 * and reports an include when neither Reachable nor the exceptions admit its target.
 * FoldersInCycles applies the same Reachable to the table itself, since a cycle there would let
 * lower folders include higher ones. Both project tables are built on first use and then shared as
 * constants.
 */
#include "layering/IncludeLayers.h"

#include <fstream>
#include <regex>

namespace layering {

namespace fs = std::filesystem;

const LayerTable& ProjectLayers() {
    static const LayerTable table = [] {
        LayerTable t;
        // A folder with nothing below it still needs its entry, or its files are reported as lying
        // in an unknown folder.
        t["platform/math"] = {};
        t["platform/core"] = {"platform/math"};
        t["platform/io"] = {"platform/core"};
        t["platform/device"] = {"platform/io"};
        t["platform/media"] = {"platform/io"};
        t["platform/input"] = {"platform/math"};
        t["platform/render"] = {"platform/media", "platform/device"};
        t["platform/scene3d"] = {"platform/render"};
        // Clips drive renderers and lights, and particle systems draw in the 3D world.
        t["platform/anim"] = {"platform/scene3d"};
        // Entries name direct layers only; Reachable adds the rest, so "platform/ui" also gets
        // render, media, device, io, core and math. "platform/input" must be named here because
        // neither of the other two leads to it.
        t["platform/ui"] = {"platform/scene3d", "platform/input", "platform/anim"};
        t["platform/reader"] = {"platform/ui"};
        t["platform/ar"] = {"platform/media", "platform/device"};
        t["platform/compose"] = {"platform/reader"};
        t["platform/script"] = {"platform/compose", "platform/ar"};
        t["platform/backend"] = {"platform/compose"};
        // The app: everything of the engine but its program shell (composition, scripts, SDL).
        t["catalogue"] = {"platform/reader", "platform/ar"};
        t["app"] = {"catalogue"};
        t["startup"] = {"app"};
        t["browse"] = {"app"};
        t["tutorial"] = {"app"};
        t["viewer"] = {"browse"};
        t["ar"] = {"viewer"};
        t["ar_scenes"] = {"ar"};
        t["scenes"] = {"startup", "tutorial", "ar_scenes"};
        // "main" stands for main.cpp. Scripts and backend are listed because "scenes" does not
        // lead to them.
        t["main"] = {"scenes", "platform/script", "platform/backend"};
        return t;
    }();
    return table;
}

// Keys are paths below the source root with forward slashes. An exception admits just the folders
// it names, not the ones below them.
const Exceptions& ProjectExceptions() {
    // The app's services are chosen when the program starts: real backends or test ones.
    static const Exceptions exceptions = {
        {"app/AppServices.cpp", {"platform/backend"}},
        {"app/AppServices.h", {"platform/backend"}},
    };
    return exceptions;
}

// Walks down the table with a stack of folders still to expand. The starting folder is not marked
// as seen, so it appears in the result only when a cycle leads back to it; FoldersInCycles depends
// on this.
std::set<std::string> Reachable(const LayerTable& table, const std::string& folder) {
    std::set<std::string> seen;
    std::vector<std::string> todo{folder};
    while (!todo.empty()) {
        const std::string next = todo.back();
        todo.pop_back();
        const auto found = table.find(next);
        if (found == table.end()) {
            // A folder that is named as a layer but has no entry stays in the result and leads no
            // further.
            continue;
        }
        for (const std::string& below : found->second) {
            // A folder is queued only when first seen, so the walk also ends in a table with a
            // cycle.
            if (seen.insert(below).second) {
                todo.push_back(below);
            }
        }
    }
    return seen;
}

std::vector<std::string> FoldersInCycles(const LayerTable& table) {
    std::vector<std::string> cyclic;
    for (const auto& [folder, below] : table) {
        // Only members of a cycle are listed: if A leads to B, and B and C lead to each other, the
        // result is B and C.
        if (Reachable(table, folder).contains(folder)) {
            cyclic.push_back(folder);
        }
    }
    return cyclic;
}

namespace {

// "platform/ui/Text.h" -> "platform/ui"; "browse/Menu.h" -> "browse"; "main.cpp" -> "main".
std::string FolderOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) {
        return fs::path(path).stem().string();
    }
    const std::string first = path.substr(0, slash);
    if (first == "platform") {
        const auto second = path.find('/', slash + 1);
        // A file lying directly in platform/ keeps its whole path as its folder, a name the
        // project's table does not have.
        return second == std::string::npos ? path : path.substr(0, second);
    }
    return first;
}

bool IsSource(const fs::path& path) {
    return path.extension() == ".h" || path.extension() == ".cpp";
}

} // namespace

std::vector<IncludeEdge> ForbiddenIncludes(const fs::path& sourceRoot, const LayerTable& table,
                                           const Exceptions& exceptions) {
    // Spaces are allowed before and after the hash sign, and the first group captures the path.
    // Includes in angle brackets do not match.
    static const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    std::vector<IncludeEdge> forbidden;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        if (entry.is_regular_file() && IsSource(entry.path())) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes the report the same on every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        // The generic form has forward slashes on every platform, as FolderOf and the keys of both
        // tables expect.
        const std::string file = path.lexically_relative(sourceRoot).generic_string();
        const std::string folder = FolderOf(file);
        if (!table.contains(folder)) {
            // Reported once for the file; without a known layer there is nothing to hold its
            // includes against.
            forbidden.push_back({file, ""});
            continue;
        }
        const std::set<std::string> allowed = Reachable(table, folder);
        const auto excepted = exceptions.find(file);
        std::ifstream in(path);
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, include)) {
                continue;
            }
            const std::string included = match[1];
            if (!fs::exists(sourceRoot / included)) {
                continue; // a system header, or one the build generates
            }
            const std::string target = FolderOf(included);
            // The file's own folder is tested separately, because Reachable leaves it out when the
            // table has no cycle.
            const bool ok = target == folder || allowed.contains(target) ||
                            (excepted != exceptions.end() && excepted->second.contains(target));
            if (!ok) {
                forbidden.push_back({file, included});
            }
        }
    }
    return forbidden;
}

} // namespace layering
