#include "platform/ui/ParagraphColumn.h"

#include "platform/backend/OffscreenBackend.h"
#include "platform/compose/EngineHooks.h"
#include "platform/compose/RenderScene.h"
#include "platform/render/ScreenArea.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(SplitParagraphsTest, BlankLinesPartParagraphsAndSingleBreaksStay) {
    struct Case {
        const char* text;
        std::vector<std::string> paragraphs;
    };
    const Case cases[] = {
        {"", {}},
        {"Uno", {"Uno"}},
        {"Uno\n\nDos", {"Uno", "Dos"}},
        {"1. Objeto\nEsta aplicación\n\n2. Lo que no hace",
         {"1. Objeto\nEsta aplicación", "2. Lo que no hace"}},
        {"\n\nUno\r\n \t\r\n\n\nDos\n", {"Uno", "Dos"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitParagraphs(c.text), c.paragraphs) << c.text;
    }
}

// A column on a canvas drawn one unit per pixel, laid out with the shipped font.
TEST(ParagraphColumnTest, StacksItsParagraphsAndTakesTheirHeight) {
    testsupport::TestApp app;
    OffscreenBackend backend({400, 800}, FAJOVIA_TEST_RESOURCES_DIR "/Fonts/DejaVuSans.ttf");
    AttachBackend(app.Engine(), backend, RenderScene);
    // The screen's size is known from the first frame on, as for a screen the app switches to.
    app.RunFrames(1);
    SceneObject& canvas = app.Engine().CreateObject("Canvas");
    canvas.Attach<Canvas>().referenceResolution = {400, 800};
    SceneObject& columnObject = app.Engine().CreateObject("Column", &canvas);
    UiRect& rect = columnObject.Attach<UiRect>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    auto& column = columnObject.Attach<ParagraphColumn>();
    ParagraphStyle style;
    style.fontSize = 20;
    style.gap = 10;
    const std::vector<Text*> made = column.SetText(
        "Uno\n\nUn párrafo bastante más largo que el ancho de la columna, que ocupa varias "
        "líneas cuando se ajusta\n\nTres",
        style);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[2]->text, "Tres");
    const auto expectStacked = [&](const char* when) {
        float top = 0.0f;
        for (Text* paragraph : made) {
            EXPECT_NEAR(paragraph->Rect().PivotOffset().y, -top, 0.01f)
                << paragraph->text << " " << when;
            top += paragraph->Rect().Height() + style.gap;
        }
        EXPECT_GT(made[1]->Rect().Height(), 2.5f * made[0]->Rect().Height()) << "wrapped " << when;
        EXPECT_NEAR(rect.Height(), top - style.gap, 0.01f) << when;
    };
    // Already before the first frame, which is drawn before any late step.
    expectStacked("when set");
    app.RunFrames(2);
    expectStacked("after frames");

    // Narrower, the long paragraph takes more lines and the column grows.
    const float before = rect.Height();
    rect.SetAnchors({0, 1}, {0.5f, 1});
    app.RunFrames(1);
    EXPECT_GT(rect.Height(), before);

    // A text without paragraphs leaves an empty column.
    EXPECT_TRUE(column.SetText("\n\n", style).empty());
    EXPECT_EQ(rect.Height(), 0.0f);
    app.RunFrames(1);
    EXPECT_EQ(rect.Height(), 0.0f);
    DetachBackend(app.Engine(), backend);
}

} // namespace
} // namespace platform
