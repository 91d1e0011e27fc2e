/*
 * Checks how a tutorial text block answers a slide position: block, title and description shift to
 * the right while both texts fade, and the ready button fades through a call of its own. The
 * fixture builds a small scene by hand, links the objects into the component and runs one frame
 * before a test body starts. The parameterised suite then feeds one position at a time to
 * SetPosition, and a separate test takes the button through showing, fading and hiding.
 */
#include "tutorial/ElementoInfoTutorial.h"

#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

const platform::Color titleColour{1.0f, 0.5f, 0.0f, 1.0f};
const platform::Color buttonColour{0.2f, 0.4f, 0.6f, 1.0f};

class ElementoInfoTutorialTest : public ::testing::Test {
protected:
    ElementoInfoTutorialTest() {
        app.AddScene("Info", [this](platform::Scene& scene) {
            platform::SceneObject& block = scene.CreateObject("Block");
            block.SetLocalPosition({100, 50, 0});
            auto& title = scene.CreateObject("Title", &block).Attach<platform::Text>();
            title.color = titleColour;
            title.Object().SetLocalPosition({10, 0, 0});
            // The description gets no colour here, yet the tests expect the title's colour on it,
            // so the component must take the colour of both texts from the title.
            auto& description = scene.CreateObject("Description", &block).Attach<platform::Text>();
            description.Object().SetLocalPosition({20, -40, 0});
            platform::SceneObject& button = scene.CreateObject("Ready", &block);
            button.Attach<platform::Image>().color = buttonColour;
            scene.CreateObject("Label", &button).Attach<platform::Text>();
            // Starts inactive so that a test can see SetActiveButton switch it on.
            button.SetActive(false);
            auto& component = block.Attach<ElementoInfoTutorial>();
            // The references are filled in before RunFrames, so code that first runs within a
            // frame finds them set.
            component.titleText = title;
            component.descriptionText = description;
            component.buttonReady = button;
            info = component;
        });
        app.ShowScene("Info");
        app.RunFrames(1);
    }

    platform::SceneObject& Button() { return *info->buttonReady; }
    platform::Color ImageColour() { return Button().FindComponent<platform::Image>()->color; }
    platform::Color LabelColour() {
        // Child 0 is the Label, the only child the fixture gives the button.
        return Button().Child(0).FindComponent<platform::Text>()->color;
    }

    testsupport::AppFixture app;
    platform::Ref<ElementoInfoTutorial> info;
};

// One slide position p with the local x of the three objects and the text alpha expected there.
struct PositionCase {
    float p;
    float blockX;
    float titleX;
    float descriptionX;
    float alpha;
};

// Printed in words, so that the test's name does not carry raw bytes.
void PrintTo(const PositionCase& c, std::ostream* out) {
    *out << "at " << c.p;
}

class ElementoInfoPositions : public ElementoInfoTutorialTest,
                              public ::testing::WithParamInterface<PositionCase> {};

TEST_P(ElementoInfoPositions, SlidesAndFadesTheBlock) {
    const PositionCase& c = GetParam();
    info->SetPosition(c.p);
    EXPECT_FLOAT_EQ(info->Object().LocalPosition().x, c.blockX);
    EXPECT_FLOAT_EQ(info->Object().LocalPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(info->titleText->Object().LocalPosition().x, c.titleX);
    EXPECT_FLOAT_EQ(info->descriptionText->Object().LocalPosition().x, c.descriptionX);
    EXPECT_FLOAT_EQ(info->descriptionText->Object().LocalPosition().y, -40.0f);
    EXPECT_EQ(info->titleText->color, titleColour.WithAlpha(c.alpha));
    EXPECT_EQ(info->descriptionText->color, titleColour.WithAlpha(c.alpha));
}

// Offsets grow linearly from the fixture's positions: at 0.5 the block is at 100 + 30 * 0.5 = 115,
// the title at 10 + 5 * 0.5 = 12.5, and alpha is 1 - 0.5. A negative position must give the same
// result as 0.
INSTANTIATE_TEST_SUITE_P(Cases, ElementoInfoPositions,
                         ::testing::Values(PositionCase{0.0f, 100.0f, 10.0f, 20.0f, 1.0f},
                                           PositionCase{0.5f, 115.0f, 12.5f, 22.5f, 0.5f},
                                           PositionCase{1.0f, 130.0f, 15.0f, 25.0f, 0.0f},
                                           PositionCase{-0.7f, 100.0f, 10.0f, 20.0f, 1.0f}));

TEST_F(ElementoInfoTutorialTest, ReadyButtonStartsTransparentAndFadesIn) {
    EXPECT_FALSE(info->IsButtonActive());
    info->SetActiveButton(true);
    EXPECT_TRUE(info->IsButtonActive());
    EXPECT_EQ(ImageColour(), buttonColour.WithAlpha(0.0f));
    // The label never had the button's colour; activation has to copy it from the image, at alpha
    // 0.
    EXPECT_EQ(LabelColour(), buttonColour.WithAlpha(0.0f));
    info->SetPosition(0.4f);
    info->SetButtonAlpha(0.25f);
    EXPECT_EQ(ImageColour(), buttonColour.WithAlpha(0.75f));
    // The two parts follow different inputs: the image gets 1 - 0.25 = 0.75 from SetButtonAlpha,
    // while the label takes the title's colour and its alpha, 1 - 0.4 = 0.6, from SetPosition.
    EXPECT_EQ(LabelColour(), titleColour.WithAlpha(0.6f));
    info->SetActiveButton(false);
    EXPECT_FALSE(info->IsButtonActive());
    EXPECT_FALSE(Button().ActiveFlag());
}

} // namespace
