/*
 * Checks which graphics a point on the screen hits and which button a scripted touch ends up
 * clicking. Raycast tests query the canvas directly, while click tests queue a gesture on the
 * backend's script and run frames so that the pointer router sees the press and the release. Click
 * handlers append names to a vector owned by the test, which shows both who was clicked and in
 * what order. Enough frames must run for a gesture to finish, or an empty list would prove
 * nothing.
 */
#include "OffscreenRig.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

using uitest::OffscreenRig;

// A 200 x 100 screen under a canvas made for it; points below are screen pixels (top-left).
class UiInputTest : public ::testing::Test {
protected:
    UiInputTest() : rig(200, 100) {
        canvas.referenceResolution = {200, 100};
        // Without a router in the scene, scripted touches reach no button.
        rig.Create("PointerRouter").Attach<PointerRouter>();
    }

    // x, y, w, h from the screen's top-left corner.
    Image& AddImage(std::string name, SceneObject& parent, float x, float y, float w, float h,
                    std::string tag = "") {
        SceneObject& object = rig.Create(std::move(name), &parent);
        object.SetTag(std::move(tag));
        UiRect& rect = object.Attach<UiRect>();
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        // Canvas y grows upwards and the anchor is the top-left corner, so a distance down the
        // screen is stored as a negative offset.
        rect.SetPivotOffset({x, -y});
        rect.SetSizeOverAnchors({w, h});
        return object.Attach<Image>();
    }

    Button& AddButton(std::string name, float x, float y, float w, float h,
                      std::vector<std::string>* clicks) {
        Image& image = AddImage(name, canvasObject, x, y, w, h);
        Button& button = image.Object().Attach<Button>();
        // The name is captured by value because the parameter is gone by the time of the click.
        // The vector is captured by pointer, so it must outlive the last frame in which the button
        // can be clicked.
        button.onClick.Add(noOwner, [clicks, name] { clicks->push_back(name); });
        return button;
    }

    // Gives each hit as name, colon and tag, so an untagged object called high reads "high:".
    static std::vector<std::string> Names(const std::vector<UiHit>& hits) {
        std::vector<std::string> names;
        for (const UiHit& hit : hits) {
            names.push_back(hit.object->Name() + ":" + hit.tag);
        }
        return names;
    }

    OffscreenRig rig;
    SceneObject& canvasObject = rig.Create("Canvas");
    Canvas& canvas = canvasObject.Attach<Canvas>();
};

TEST_F(UiInputTest, RaycastListsHitsFrontToBackWithTheirTags) {
    AddImage("back", canvasObject, 0, 0, 100, 100, "panel");
    AddImage("front", canvasObject, 50, 0, 100, 100, "panelItem");
    AddImage("hidden", canvasObject, 0, 0, 200, 100).Object().SetActive(false);
    AddImage("see-through", canvasObject, 0, 0, 200, 100).raycastTarget = false;
    AddImage("disabled", canvasObject, 0, 0, 200, 100).SetEnabled(false);

    // At x 75 both images overlap, at x 25 only the back one lies, and at x 175 only the three
    // that must not count, since the front one ends at 150.
    EXPECT_EQ(Names(RaycastUI({75, 50})),
              (std::vector<std::string>{"front:panelItem", "back:panel"}));
    EXPECT_EQ(Names(RaycastUI({25, 50})), (std::vector<std::string>{"back:panel"}));
    EXPECT_TRUE(RaycastUI({175, 50}).empty());
    EXPECT_TRUE(PointerHitsUi({75, 50}));
    EXPECT_FALSE(PointerHitsUi({175, 50}));

    const std::vector<UiHit> hits = RaycastUI({75, 50});
    ASSERT_EQ(hits.size(), 2u);
    // The list runs front to back, so depth falls along it.
    EXPECT_GT(hits[0].depth, hits[1].depth);
}

TEST_F(UiInputTest, RaycastSkipsGroupsThatLetRaycastsThroughAndWhatMasksHide) {
    SceneObject& group = rig.Create("group", &canvasObject);
    UiRect& groupRect = group.Attach<UiRect>();
    groupRect.SetAnchors({0, 0}, {1, 1});
    groupRect.SetSizeOverAnchors({0, 0});
    group.Attach<UiGroup>().blocksPointer = false;
    // It covers the whole canvas, so it would turn up in both queries below if the group did not
    // let rays through.
    AddImage("ghost", group, 0, 0, 200, 100);

    Image& mask = AddImage("mask", canvasObject, 0, 0, 50, 50);
    // With the mask's own image out of the raycast, the child is the only possible hit.
    mask.raycastTarget = false;
    mask.Object().Attach<RectMask>();
    AddImage("clipped", mask.Object(), 0, 0, 200, 100);

    // The child is 200 x 100 but the mask only 50 x 50, so (25, 25) hits it and (100, 75) does
    // not, although both lie in its rectangle.
    EXPECT_EQ(Names(RaycastUI({25, 25})), (std::vector<std::string>{"clipped:"}));
    EXPECT_TRUE(RaycastUI({100, 75}).empty());
}

TEST_F(UiInputTest, RaycastPutsHigherSortOrdersFirstAndCanAskOneCanvas) {
    SceneObject& overlayObject = rig.Create("Overlay");
    Canvas& overlay = overlayObject.Attach<Canvas>();
    overlay.referenceResolution = {200, 100};
    overlay.sortOrder = 10;
    AddImage("low", canvasObject, 0, 0, 100, 100);
    AddImage("high", overlayObject, 0, 0, 100, 100);

    EXPECT_EQ(Names(RaycastUI({10, 10})), (std::vector<std::string>{"high:", "low:"}));
    // Asking one canvas leaves out the overlay, even though it covers the same point in front.
    EXPECT_EQ(Names(RaycastCanvas(canvas, {10, 10})), (std::vector<std::string>{"low:"}));
}

TEST_F(UiInputTest, AClickIsAPressAndAReleaseOverTheSameButton) {
    std::vector<std::string> clicks;
    Button& a = AddButton("a", 0, 0, 90, 100, &clicks);
    // A second handler on the same button shows that handlers run in the order they were added.
    a.onClick.Add(noOwner, [&clicks] { clicks.push_back("a second"); });
    AddButton("b", 110, 0, 90, 100, &clicks);

    rig.backend.Script().Tap({40, 50});
    rig.app.RunFrames(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "a second"}));

    // Pressed on a, released on b: neither clicks.
    clicks.clear();
    // The gap between the buttons is x 90 to 110, so the swipe leaves a before it ends on b.
    rig.backend.Script().Swipe({40, 50}, {150, 50}, 0.1f);
    rig.app.RunFrames(12);
    EXPECT_TRUE(clicks.empty());

    // A press that moves about within the button still clicks.
    rig.backend.Script().Swipe({150, 50}, {160, 50}, 0.05f);
    rig.app.RunFrames(8);
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(UiInputTest, OnlyInteractableButtonsClick) {
    std::vector<std::string> clicks;
    Button& a = AddButton("a", 0, 0, 100, 100, &clicks);
    a.interactable = false;
    rig.backend.Script().Tap({50, 50});
    rig.app.RunFrames(3);
    EXPECT_TRUE(clicks.empty());

    // Made not interactable between press and release.
    a.interactable = true;
    rig.backend.Script().Hold({50, 50}, 0.1f);
    rig.app.RunFrames(2);
    // Confirms the press is under way. Otherwise the flag would be changed before or after the
    // gesture and the test would pass without testing the release.
    EXPECT_TRUE(a.IsPressed());
    a.interactable = false;
    rig.app.RunFrames(10);
    EXPECT_TRUE(clicks.empty());

    // A canvas group above that is not interactable blocks it too.
    a.interactable = true;
    // The button's own flag is true here, so both the missing click and the disabled tint come
    // from the group on its ancestor.
    canvasObject.Attach<UiGroup>().interactable = false;
    rig.backend.Script().Tap({50, 50});
    rig.app.RunFrames(3);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(a.CurrentTint(), a.colors.disabled);
}

TEST_F(UiInputTest, AGraphicInFrontTakesThePressFromTheButtonBehind) {
    std::vector<std::string> clicks;
    AddButton("under", 0, 0, 200, 100, &clicks);
    // The cover is a sibling of the button and not its child, so a press on it has no button to
    // pass to.
    AddImage("cover", canvasObject, 0, 0, 100, 100);
    Text& label = AddImage("label holder", canvasObject, 150, 0, 50, 100)
                      .Object()
                      .Attach<Text>(); // shares the object with its image
    label.raycastTarget = false;
    rig.backend.Script().Tap({50, 50});
    rig.app.RunFrames(3);
    EXPECT_TRUE(clicks.empty());
    // x 120 lies between the cover, which ends at 100, and the label holder, which begins at 150,
    // so only the button is under the touch.
    rig.backend.Script().Tap({120, 50});
    rig.app.RunFrames(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));
}

TEST_F(UiInputTest, AClickOnAChildOfAButtonClicksTheButton) {
    std::vector<std::string> clicks;
    Button& button = AddButton("button", 0, 0, 100, 100, &clicks);
    // The icon takes the hit in front of the button, and the click is then given to the button
    // above it in the hierarchy.
    AddImage("icon", button.Object(), 10, 10, 20, 20);
    rig.backend.Script().Tap({20, 20});
    rig.app.RunFrames(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

// Notes its object's name for each click of the button it is wired to.
struct ClickNote : Component {
    std::vector<std::string>* clicks = nullptr;
    // Reads the name at the moment of the click, so a renamed copy reports its new name.
    void Clicked() { clicks->push_back(Object().Name()); }
};

TEST_F(UiInputTest, ACopiedButtonKeepsItsPlaceAndItsTargetHandlers) {
    std::vector<std::string> clicks;
    Button& original = AddButton("template", 0, 0, 50, 50, &clicks);
    auto& note = original.Object().Attach<ClickNote>();
    note.clicks = &clicks;
    // Wired to a component and its method, unlike the function handler from the helper. This is
    // the kind of handler that the copy carries over to its own component.
    original.onClick.Add(note, &ClickNote::Clicked);
    SceneObject& copy = rig.app.Engine().Copy(original.Object(), &canvasObject);
    copy.SetName("copy");
    // Moves the copy to x 100 to 150 and y 50 to 100 from the top, clear of the template, so the
    // tap at (120, 70) can only reach the copy.
    copy.FindComponent<UiRect>()->SetPivotOffset({100, -50});
    original.Object().SetActive(false);
    EXPECT_EQ(Names(RaycastUI({120, 70})), (std::vector<std::string>{"copy:"}));
    rig.backend.Script().Tap({120, 70});
    rig.app.RunFrames(3);
    // The copy's own note answers; the template's function handler stayed with the template.
    EXPECT_EQ(clicks, (std::vector<std::string>{"copy"}));
}

TEST_F(UiInputTest, OnlyTheCurrentPointerRouterRoutes) {
    std::vector<std::string> clicks;
    AddButton("once", 0, 0, 100, 100, &clicks);
    // If both routers handled the touch, the name would be noted twice.
    rig.Create("second PointerRouter").Attach<PointerRouter>();
    rig.backend.Script().Tap({50, 50});
    rig.app.RunFrames(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"once"}));
}

TEST_F(UiInputTest, PointerOverUIFollowsTheFramesTouches) {
    AddImage("panel", canvasObject, 0, 0, 100, 100);
    // Both flags start at the opposite of what is expected, so a probe that never samples fails
    // the test.
    bool overDuringPress = false;
    bool overWhileAway = true;
    struct Probe : Component {
        // Must be set before the first frame runs, because calling an empty function throws.
        std::function<void()> step;
        void OnFrame() override { step(); }
    };
    // Frame 2 falls in the first run of four, during the tap on the panel. Frame 6 falls in the
    // second run, when the tap is at x 150 and the panel ends at 100.
    int frame = 0;
    rig.Create("probe").Attach<Probe>().step = [&] {
        ++frame;
        if (frame == 2) {
            overDuringPress = PointerRouter::PointerHitsUi();
        }
        if (frame == 6) {
            overWhileAway = PointerRouter::PointerHitsUi(0);
        }
    };
    rig.backend.Script().Tap({50, 50});
    rig.app.RunFrames(4);
    rig.backend.Script().Tap({150, 50});
    rig.app.RunFrames(4);
    EXPECT_TRUE(overDuringPress);
    EXPECT_FALSE(overWhileAway);
}

} // namespace
} // namespace platform
