/*
 * Covers how the viewer builds a banknote from its data and switches its back between the normal
 * and the ultraviolet picture. Tests adjust the fixture's bill first and then call OpenViewer, as
 * the sides and markers are made from the bill at that point. Others check the tolerance used to
 * recognise a half turn, and which object the screen reader focuses when the user returns to the
 * note.
 */
#include "viewer/BilleteManager.h"

#include "ViewerFixture.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "viewer/ElementoS.h"

namespace viewertest {
namespace {

using BilleteManagerTest = ViewerTest;

std::vector<ElementoS*> Markers(platform::SceneObject& side) {
    // Passes true so that markers under an inactive side are found too; the back is inactive while
    // the front is showing.
    return side.FindComponentsBelow<ElementoS>(true);
}

const platform::Image& Picture(platform::SceneObject& side) {
    return *side.FindComponent<platform::Image>();
}

TEST_F(BilleteManagerTest, BuildsBothSidesWithTheirMarkersAndLabels) {
    OpenViewer();
    BilleteManager& manager = *Note().FindComponent<BilleteManager>();
    EXPECT_EQ(manager.bill, bill);
    EXPECT_EQ(manager.sizeDelta, (platform::Vec2{1000, 500}));

    EXPECT_EQ(Picture(FrontSide()).sprite.texture, bill->frontTexture);
    EXPECT_EQ(Picture(FrontSide()).Rect().SizeOverAnchors(), (platform::Vec2{1000, 500}));
    EXPECT_EQ(Picture(BackSide()).sprite.texture->name, "Textures/Bills/V_Reverso");
    EXPECT_EQ(Picture(BackSide()).Rect().SizeOverAnchors(), (platform::Vec2{1000, 500}));
    EXPECT_EQ(manager.spriteUVBack.texture->name, "Textures/Bills/V_Reverso_UV");

    EXPECT_EQ(FrontSide().FindComponent<platform::AccessibleElement>()->label,
              "Anverso de: Billete de prueba");
    EXPECT_EQ(BackSide().FindComponent<platform::AccessibleElement>()->label,
              "Reverso de: Billete de prueba");
    EXPECT_TRUE(FrontSide().ActiveFlag());
    EXPECT_FALSE(BackSide().ActiveFlag());
    EXPECT_TRUE(manager.IsBillObverse());

    // The templates are gone: one marker per element, in list order, on its own side.
    const auto front = Markers(FrontSide());
    const auto back = Markers(BackSide());
    ASSERT_EQ(front.size(), 2u);
    ASSERT_EQ(back.size(), 1u);
    // The test bill lists two front elements followed by one back element, so index 2 is the
    // back's first marker.
    EXPECT_EQ(front[0]->element, bill->elements[0]);
    EXPECT_EQ(front[1]->element, bill->elements[1]);
    EXPECT_EQ(back[0]->element, bill->elements[2]);
    EXPECT_EQ(back[0]->sizeBill, (platform::Vec2{1000, 500}));
    EXPECT_EQ(back[0]->Object().LocalRotation(), platform::Quat::Identity());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(BilleteManagerTest, ABillWithoutElementsHasNoMarkersAndNoTemplates) {
    // Has to happen before OpenViewer, which builds the markers from this list.
    bill->elements.clear();
    OpenViewer();
    // Counts children and not markers, so a leftover template of any kind would show up.
    EXPECT_EQ(FrontSide().Child(0).ChildCount(), 0u);
    EXPECT_EQ(BackSide().Child(0).ChildCount(), 0u);
    EXPECT_TRUE(Markers(FrontSide()).empty());
}

TEST_F(BilleteManagerTest, AMissingBackOrUltravioletPictureLeavesTheRestAndSaysSoOnce) {
    // Each round spoils one picture name and opens the viewer afresh. The new bill and ClearLogs
    // at the end keep the first round's bad name and error out of the second.
    for (bool missingBack : {true, false}) {
        SCOPED_TRACE(missingBack ? "back" : "ultraviolet");
        (missingBack ? bill->backTextureName : bill->uvTextureName) = "V_NoSuchPicture";
        OpenViewer();
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find("V_NoSuchPicture"), std::string::npos);
        BilleteManager& manager = *Note().FindComponent<BilleteManager>();
        // Only the sprite whose picture is missing may be empty: with the back missing, spriteBack
        // is empty and spriteUVBack is set, and the other way round in the second round.
        EXPECT_EQ(static_cast<bool>(manager.spriteBack), !missingBack);
        EXPECT_EQ(static_cast<bool>(manager.spriteUVBack), missingBack);
        EXPECT_EQ(Markers(BackSide()).size(), 1u);
        // Two flips must return to the normal state even though one of the pictures does not
        // exist.
        manager.FlipTextureUV();
        manager.FlipTextureUV();
        EXPECT_FALSE(manager.GetShowingUV());
        bill = MakeBill();
        ClearLogs();
    }
}

TEST_F(BilleteManagerTest, TheUltravioletSwitchSwapsTheBackAndHidesItsMarkers) {
    OpenViewer();
    BilleteManager& manager = *Note().FindComponent<BilleteManager>();
    platform::SceneObject& uv = Find("ShowUVButton");
    manager.FlipTextureUV();
    EXPECT_TRUE(manager.GetShowingUV());
    EXPECT_EQ(Picture(BackSide()).sprite.texture, manager.spriteUVBack.texture);
    EXPECT_FALSE(BackSide().Child(0).ActiveFlag());
    // The button's own picture follows the state: onUV while the ultraviolet side is showing,
    // offUV otherwise.
    EXPECT_EQ(uv.FindComponent<platform::Image>()->sprite.texture, manager.onUV.texture);

    manager.FlipTextureUV();
    EXPECT_FALSE(manager.GetShowingUV());
    EXPECT_EQ(Picture(BackSide()).sprite.texture, manager.spriteBack.texture);
    EXPECT_TRUE(BackSide().Child(0).ActiveFlag());
    EXPECT_EQ(uv.FindComponent<platform::Image>()->sprite.texture, manager.offUV.texture);

    // SetShowingUV changes only the flag; swapping the picture is left to FlipTextureUV, so the
    // normal back is still on show.
    manager.SetShowingUV(true);
    EXPECT_TRUE(manager.GetShowingUV());
    EXPECT_EQ(Picture(BackSide()).sprite.texture, manager.spriteBack.texture);
}

TEST(BilleteManagerObverseTest, HalfATurnIsRecognisedWithinTheRelativeTolerance) {
    // The tolerance is relative to the angle: 180.0001 is off by about 0.0000006 of 180 and
    // passes, while 180.001 is off by about 0.000006 and fails. A full turn of 360 is not a half
    // turn.
    const std::vector<std::pair<float, bool>> cases{
        {180.0f, true},   {180.0001f, true}, {179.9999f, true}, {180.001f, false},
        {179.99f, false}, {0.0f, false},     {360.0f, false},   {90.0f, false},
    };
    for (const auto& [y, halfTurn] : cases) {
        EXPECT_EQ(IsHalfTurnAboutY(y), halfTurn) << y;
    }
}

TEST_F(BilleteManagerTest, ReturningToTheNoteFocusesTheMarkerLastTapped) {
    OpenViewer(true);
    RunFrames(2);
    platform::SceneObject& marker = Markers(FrontSide())[1]->Object();
    // Set by hand in place of a tap on the marker. The second marker is used, so a default choice
    // of the first would not pass.
    DataValuesBetweenScenes::instance().lastElemenSelected = &marker;
    platform::SceneObject& area = Find("AreaBill");
    // Switching the area off and on stands for returning to the note. Focus moves one frame later
    // and not within SetActive, hence the check on both sides of RunFrames.
    area.SetActive(false);
    area.SetActive(true);
    EXPECT_NE(Reader().FocusedObject(), &marker);
    RunFrames(1);
    EXPECT_EQ(Reader().FocusedObject(), &marker);
}

TEST_F(BilleteManagerTest, AMarkerOfAnEarlierVisitIsNoFocus) {
    OpenViewer(true);
    RunFrames(2);
    DataValuesBetweenScenes::instance().lastElemenSelected = &Markers(FrontSide())[0]->Object();
    // Opening again replaces the scene and the marker with it, so the stored reference must read
    // as empty and focus falls back to the front side.
    OpenViewer(true);
    EXPECT_FALSE(DataValuesBetweenScenes::instance().lastElemenSelected);
    RunFrames(2);
    EXPECT_EQ(Reader().FocusedObject(), &FrontSide());
}

} // namespace
} // namespace viewertest
