#include "viewer/BilleteInfo.h"

#include "ViewerFixture.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "viewer/BilleteManager.h"
#include "viewer/ElementoInfo.h"
#include "viewer/ElementoS.h"

namespace viewertest {
namespace {

class BilleteInfoTest : public ViewerTest {
protected:
    void SetUp() override {
        OpenViewer(true);
        info = Find("BilleteInfo").GetComponent<BilleteInfo>();
        manager = Note().GetComponent<BilleteManager>();
    }
    void ToBack() {
        Find("FlipButton").GetComponent<platform::Button>()->Click();
        RunSeconds(1.0f);
        ASSERT_FALSE(manager->IsBillObverse());
    }
    void OpenFully() {
        Find("b_info").GetComponent<platform::Button>()->Click();
        ASSERT_TRUE(RunUntil([&] { return !Find("FlipButton").ActiveSelf(); }, 120));
    }
    platform::SceneObject& Layer(platform::SceneObject& side) { return side.Child(0); }
    bool LabelOn(platform::SceneObject& side) {
        return side.GetComponent<platform::AccessibleElement>()->Enabled();
    }

    BilleteInfo* info = nullptr;
    BilleteManager* manager = nullptr;
};

TEST(BilleteInfoTitleTest, TitlesNameTheDenomination) {
    EXPECT_EQ(InformationTitle(200), "Información\n Billete 200 pesos");
    EXPECT_EQ(FluorescenceTitle(200), "Flourescencia Billete 200 pesos");
}

TEST_F(BilleteInfoTest, OnTheFrontItShowsTheFrontTextAndHidesTheFrontMarkers) {
    OpenFully();
    EXPECT_EQ(info->titleText->text, "Información\n Billete 200 pesos");
    EXPECT_EQ(info->descriptionText->text, "Texto del anverso");
    EXPECT_FALSE(Layer(FrontSide()).ActiveSelf());
    EXPECT_FALSE(LabelOn(FrontSide()));
    EXPECT_FALSE(info->info->interactable);
    EXPECT_EQ(info->rectR->AnchoredPosition(), (platform::Vec2{0, 0}));
    EXPECT_EQ(Reader().FocusedObject(), info->combinedText.Get());

    info->ShowsBillInformation(false);
    EXPECT_FALSE(info->Object().ActiveSelf());
    EXPECT_TRUE(Layer(FrontSide()).ActiveSelf());
    EXPECT_TRUE(LabelOn(FrontSide()));
    EXPECT_TRUE(Find("FlipButton").ActiveSelf());
    EXPECT_FALSE(Find("ShowUVButton").ActiveSelf());
    EXPECT_TRUE(info->info->interactable);
}

TEST_F(BilleteInfoTest, OnTheBackItShowsTheBackTextAndClosingBringsTheUVButtonBack) {
    ToBack();
    OpenFully();
    EXPECT_EQ(info->descriptionText->text, "Texto del reverso");
    EXPECT_FALSE(Layer(BackSide()).ActiveSelf());
    EXPECT_FALSE(LabelOn(BackSide()));
    EXPECT_FALSE(Find("ShowUVButton").ActiveSelf());
    info->ShowsBillInformation(false);
    EXPECT_TRUE(Layer(BackSide()).ActiveSelf());
    EXPECT_TRUE(Find("ShowUVButton").ActiveSelf());
}

TEST_F(BilleteInfoTest, UnderUltravioletLightItShowsTheFluorescenceTextAndKeepsMarkersHidden) {
    ToBack();
    manager->FlipTextureUV();
    OpenFully();
    EXPECT_EQ(info->titleText->text, "Flourescencia Billete 200 pesos");
    EXPECT_EQ(info->descriptionText->text, "Texto ultravioleta");
    info->ShowsBillInformation(false);
    EXPECT_FALSE(Layer(BackSide()).ActiveSelf());
    EXPECT_TRUE(LabelOn(BackSide()));
}

TEST_F(BilleteInfoTest, OpeningClosesAnOpenElementPanelFirst) {
    FrontSide().GetComponentsInChildren<ElementoS>().at(0)->onClick();
    auto* elementPanel = Find("ElementoInfo").GetComponent<ElementoInfo>();
    ASSERT_TRUE(elementPanel->Object().ActiveSelf());
    info->ShowsBillInformation(true);
    EXPECT_FALSE(elementPanel->Object().ActiveSelf());
    EXPECT_TRUE(Find("AreaBill").ActiveSelf());
    EXPECT_TRUE(info->Object().ActiveSelf());
}

TEST_F(BilleteInfoTest, ShowingAgainWhileOutJumpsBackButStaysOpen) {
    OpenFully();
    info->ShowsBillInformation(true);
    EXPECT_TRUE(info->Object().ActiveSelf());
    EXPECT_EQ(info->goMaskR->LocalPosition().x, info->rightInitPos.x);
    EXPECT_TRUE(Find("FlipButton").ActiveSelf());
    EXPECT_TRUE(Layer(FrontSide()).ActiveSelf());
}

} // namespace
} // namespace viewertest
