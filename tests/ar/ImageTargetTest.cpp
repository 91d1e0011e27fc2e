/*
 * Plays tracker reports into the AR screen and checks what each banknote side shows. A report that
 * a side is found, posed or lost goes through the tracker to that side's target, which places
 * itself and picks the children to show. The choice also depends on two states shared by every
 * side, the art or security mode and the ultraviolet lamp, so the tests change these in different
 * orders around finding and losing a side. OpenAR comes before anything is looked up, and pushed
 * reports need a frame to take effect.
 */
#include "ARTestKit.h"
#include "ar/ImageTargetController.h"
#include "ar/SwitchARMode.h"
#include "ar/SwitchARModeHandler.h"
#include "ar/UVLightBehaviour.h"
#include "ar/UVLightBehaviourHandler.h"
#include "platform/io/Files.h"

#include <algorithm>
#include <filesystem>

namespace artest {
namespace {

// Stands for the AR scenes' scroll of the note's texture: found by its type's name.
class TextureOffset : public platform::Component {};

class ImageTargetTest : public ARTest {
protected:
    // Looked up afresh at each call, so no reference is kept from one opening of the screen to the
    // next. The screen must be open, as the results are dereferenced unchecked.
    UVLightBehaviour& UV() { return *Find("UVButton").FindComponent<UVLightBehaviour>(); }
    SwitchARMode& Mode() { return *Find("ModeButton").FindComponent<SwitchARMode>(); }
    // Child 0 is the art scene, 1 the features and 2 the banknote plane. It asks for activity in
    // the whole tree, so it is false for any child of an untracked, hidden target.
    bool ChildShown(const std::string& target, std::size_t index) {
        return Find("ImageTarget_" + target).Child(index).IsActiveInTree();
    }
};

// The name ties a target to its side and to its picture, so the file name must match it exactly.
TEST_F(ImageTargetTest, EverySideIsRegisteredFromItsNotePictureWithTheNotesWidth) {
    OpenAR();
    const auto& targets = tracker->Targets();
    ASSERT_EQ(targets.size(), 12u);
    for (const platform::ImageTarget& target : targets) {
        const std::filesystem::path picture(target.picturePath);
        EXPECT_EQ(picture.filename().string(), target.name + ".jpg");
        EXPECT_TRUE(platform::FileExists(picture)) << target.picturePath;
    }
    // Searched by name, so the test does not depend on the order of registration.
    const auto twenty = std::find_if(targets.begin(), targets.end(), [](const auto& target) {
        return target.name == "20G_Reverso";
    });
    ASSERT_NE(twenty, targets.end());
    // Layout units become metres at 6500 to one: 780 / 6500 = 0.12.
    EXPECT_NEAR(twenty->physicalWidth, 0.12f, 1e-4f) << "780 layout units: 120 mm";

    // Leaving the screen forgets them; opening it again registers them afresh.
    app.AddScene("Elsewhere", [](platform::Scene& scene) { scene.CreateObject("Nothing"); });
    app.ShowScene("Elsewhere");
    // Asks the tracker again instead of using the reference and the iterator from above, whose
    // entries are gone by now.
    EXPECT_TRUE(tracker->Targets().empty());
}

TEST_F(ImageTargetTest, AFoundSideIsPlacedByItsPoseAndScaledToItsWidth) {
    OpenAR();
    EXPECT_FALSE(Find("ImageTarget_50G_Reverso").ActiveFlag()) << "untracked: hidden";
    tracker->Push(platform::TrackerReport::Found("50G_Reverso"));
    // Both reports wait for the next frame and are taken in the order pushed: first the side is
    // shown, then it is placed.
    tracker->Push(platform::TrackerReport::Pose("50G_Reverso", {0.02f, -0.01f, 0.25f},
                                                platform::Quat::FromEuler(-70, 10, 5)));
    RunFrames(1);
    platform::SceneObject& target = Find("ImageTarget_50G_Reverso");
    const platform::Vec3 place = target.WorldPosition();
    EXPECT_NEAR(place.x, 0.02f, 1e-5f);
    EXPECT_NEAR(place.z, 0.25f, 1e-5f);
    // Compares by the angle between the rotations, since the same rotation can be written with
    // different numbers.
    EXPECT_LT(platform::Angle(target.WorldRotation(), platform::Quat::FromEuler(-70, 10, 5)), 0.1f);
    const float width = Target("50G_Reverso").TargetSize;
    // 826 / 6500 is about 0.127. Were the width multiplied in on each frame, the scale would
    // already be near 0.016 after the second, which the check after three more frames would catch.
    EXPECT_NEAR(width, 826.0f / 6500.0f, 1e-5f);
    EXPECT_NEAR(target.LocalScale().x, width, 1e-6f);
    EXPECT_NEAR(target.LocalScale().z, width, 1e-6f);
    RunFrames(3);
    EXPECT_NEAR(target.LocalScale().x, width, 1e-6f) << "the scale is not compounded per frame";

    // Mirroring changes only the sign of x, and it is picked up on the next frame without finding
    // the side again.
    Target("50G_Reverso").xFlip = true;
    RunFrames(1);
    EXPECT_NEAR(target.LocalScale().x, -width, 1e-6f);
}

// Finding a side also makes its note the active one for other screens. Exactly one of children 0
// and 1 shows, while the banknote plane is there as well.
TEST_F(ImageTargetTest, TheModeDecidesWhetherTheSceneOrTheFeaturesShow) {
    OpenAR();
    Found("20G_Anverso");
    EXPECT_TRUE(Target("20G_Anverso").isActive);
    EXPECT_TRUE(Target("20G_Anverso").isObverse);
    EXPECT_TRUE(ChildShown("20G_Anverso", 0)) << "art mode: the scene";
    EXPECT_FALSE(ChildShown("20G_Anverso", 1));
    EXPECT_TRUE(ChildShown("20G_Anverso", 2)) << "the banknote plane";
    EXPECT_EQ(DataValuesBetweenScenes::instance().activeBill->denomination, 20);

    Mode().SwitchMode();
    EXPECT_FALSE(ChildShown("20G_Anverso", 0));
    EXPECT_TRUE(ChildShown("20G_Anverso", 1)) << "security mode: the features";
    EXPECT_FALSE(UV().IsEnable()) << "never on a front";

    // A side found later shows the current mode at once.
    Lost("20G_Anverso");
    Found("200G_Anverso");
    EXPECT_FALSE(ChildShown("200G_Anverso", 0));
    EXPECT_TRUE(ChildShown("200G_Anverso", 1));
    Mode().SwitchMode();
    EXPECT_TRUE(ChildShown("200G_Anverso", 0));
    EXPECT_FALSE(ChildShown("200G_Anverso", 1));
}

// Three conditions must hold together: a side is tracked, it is a back, and the mode is security.
// The test breaks them one at a time.
TEST_F(ImageTargetTest, TheUltravioletButtonIsOfferedOnATrackedBackInSecurityModeOnly) {
    OpenAR();
    EXPECT_FALSE(UV().IsEnable());
    Found("500G_Reverso");
    EXPECT_FALSE(UV().IsEnable()) << "art mode";
    Mode().SwitchMode();
    EXPECT_TRUE(UV().IsEnable());
    EXPECT_TRUE(Find("UVButton").ActiveFlag());

    // The lamp on: the features go and the ultraviolet layer with its light shows.
    UV().TurnOnOff();
    EXPECT_FALSE(ChildShown("500G_Reverso", 1));
    EXPECT_TRUE(Find("ImageTarget_500G_Reverso").FindChild("PlanoUV")->IsActiveInTree());
    EXPECT_TRUE(Find("ImageTarget_500G_Reverso").FindChild("LuzUV")->IsActiveInTree());

    // Lost with the lamp on: withdrawn, the layer back to normal, the features group active
    // again inside the inactive target.
    Lost("500G_Reverso");
    EXPECT_FALSE(UV().IsEnable());
    EXPECT_FALSE(UV().IsOn());
    platform::SceneObject& target = Find("ImageTarget_500G_Reverso");
    EXPECT_FALSE(target.ActiveFlag());
    // Reads the child's own flag, because its activity in the tree is false while the target is
    // hidden. With the flag set, the features are ready when the side is found again.
    EXPECT_TRUE(target.Child(1).ActiveFlag());
    EXPECT_FALSE(target.FindChild("PlanoUV")->ActiveFlag());

    // A front found after a back was lost leaves it withdrawn; a back found in security mode
    // offers it; art mode withdraws it and puts the lamp out.
    Found("500G_Anverso");
    EXPECT_FALSE(UV().IsEnable());
    Lost("500G_Anverso");
    Found("500G_Reverso");
    EXPECT_TRUE(UV().IsEnable());
    EXPECT_FALSE(Find("ImageTarget_500G_Reverso").FindChild("PlanoUV")->IsActiveInTree());
    UV().TurnOnOff();
    // Switched with the lamp lit, so leaving security mode has to undo both the offer and the
    // light.
    Mode().SwitchMode();
    EXPECT_FALSE(UV().IsEnable());
    EXPECT_FALSE(UV().IsOn());
    EXPECT_FALSE(ChildShown("500G_Reverso", 1)) << "art mode hides the features";
    EXPECT_TRUE(ChildShown("500G_Reverso", 0));
}

TEST_F(ImageTargetTest, WithoutACatalogueASideStillShowsItsSceneAndTextsButNoUltraviolet) {
    OpenAR(false);
    Mode().SwitchMode();
    // Puts a note in place beforehand, so that finding a side without a catalogue is seen to clear
    // it; otherwise it might simply have been empty all along.
    DataValuesBetweenScenes::instance().activeBill = std::make_shared<Bill>();
    Found("200G_Reverso");
    EXPECT_FALSE(Target("200G_Reverso").isActive);
    EXPECT_FALSE(DataValuesBetweenScenes::instance().activeBill);
    EXPECT_FALSE(UV().IsEnable());
    EXPECT_EQ(Find("ImageTarget_200G_Reverso").Child(1).ChildCount(), 0u) << "no features";
    EXPECT_FALSE(Find("ImageTarget_200G_Reverso").FindChild("PlanoUV")->IsActiveInTree());
    EXPECT_TRUE(Shown("TextAR"));
}

// The scroll is paused through its enabled flag and the same component is resumed later, so the
// reference stays good across both switches.
TEST_F(ImageTargetTest, TheNotesTextureScrollsInArtModeOnly) {
    OpenAR();
    auto& scroll = Find("ImageTarget_50G_Reverso").FindChild("Billete")->Attach<TextureOffset>();
    Found("50G_Reverso");
    EXPECT_TRUE(scroll.Enabled());
    Mode().SwitchMode();
    EXPECT_FALSE(scroll.Enabled());
    Mode().SwitchMode();
    EXPECT_TRUE(scroll.Enabled());
}

// One listener per side on each button, twelve in all, including sides that are hidden and have
// never been found.
TEST_F(ImageTargetTest, EveryHandlerHasStartedAndFollowsTheModeButton) {
    OpenAR();
    EXPECT_EQ(Mode().hasSwitched.Count(), 12u);
    EXPECT_EQ(UV().hasTurn.Count(), 12u);
    // Untracked sides switch their inactive children too.
    Mode().SwitchMode();
    // The flags of a hidden side are kept up to date, so it needs no catching up when found; the
    // last check confirms that none of it is visible meanwhile.
    platform::SceneObject& untracked = Find("ImageTarget_1000G_Reverso");
    EXPECT_TRUE(untracked.Child(1).ActiveFlag());
    EXPECT_FALSE(untracked.Child(0).ActiveFlag());
    EXPECT_FALSE(untracked.IsActiveInTree());
}

} // namespace
} // namespace artest
