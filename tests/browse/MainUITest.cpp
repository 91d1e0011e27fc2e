// The home screen as the app builds it: the carousel made from the catalogue, the centred note
// and the texts around it, the sort button, the return from the viewer, the screen reader, and
// what happens when the catalogue or the layout is missing something.
#include "BrowseTestKit.h"
#include "app/AppSettings.h"
#include "app/DataValuesBetweenScenes.h"
#include "browse/AccessibleBill.h"
#include "browse/BanknoteSelector.h"
#include "browse/MenuManager.h"
#include "browse/SortBills.h"
#include "catalogue/DataManager.h"
#include "platform/reader/StandardScreenReader.h"
#include "platform/scene3d/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MainUIScene.h"
#include "support/AppFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using browsetest::MakeBill;
using testing::Contains;
using testing::ElementsAre;

// Drives the home screen built by BuildMainUI from a catalogue through to what is seen and heard.
// A test may first put bills into DataManager, the stored file or the shipped file; Open then
// builds the row and sorts it. From there the tests move the row or press the sort button, run
// frames, and compare items, texts, colours and the active bill. Row position p centres item p -
// 1, and the last child is the previous-families item. The sort order is static and outlives a
// scene, so the fixture sets it at both ends of a test.
class MainUITest : public testing::Test {
protected:
    MainUITest() {
        SortBills::currentSortType = SortType::ReleaseDate;
        fx.AddScene("MainUI", BuildMainUI);
        for (const char* other : {"BilleteMain", "LoadingScreen", "HelpMain"}) {
            // The name is captured by value because the builder runs later, when the loop is over.
            // Each scene holds a single object, enough to serve as a destination.
            fx.AddScene(other, [other](platform::Scene& scene) { scene.CreateObject(other); });
        }
    }
    ~MainUITest() override { SortBills::currentSortType = SortType::ReleaseDate; }

    // Shows the home screen and runs the frames of its first-visit sort.
    void Open() {
        fx.ShowScene("MainUI");
        fx.RunFrames(3);
    }
    // A catalogue of the test's own, as the store would hold it after loading.
    void UseCatalogue(std::vector<std::shared_ptr<Bill>> bills) {
        auto save = std::make_shared<Save>();
        save->bills = std::move(bills);
        for (std::size_t i = 0; i < save->bills.size(); ++i) {
            if (save->bills[i]) {
                // Keeps each bill's index equal to its place in the list, skipping null entries.
                save->bills[i]->index = static_cast<int>(i);
            }
        }
        DataManager::instance().Data = save;
    }

    platform::SceneObject& Carousel() { return *fx.Engine().FindActiveObject("MenuManager"); }
    MenuManager& Manager() { return *Carousel().FindComponent<MenuManager>(); }
    Trevlin::Menu& Menu() { return *Carousel().FindComponent<Trevlin::Menu>(); }
    // Counts the children of the row in their order, so i is a place on the screen and not a
    // bill's id.
    Trevlin::MenuItem& Item(int i) {
        return *Carousel().Child(static_cast<std::size_t>(i)).FindComponent<Trevlin::MenuItem>();
    }
    platform::Color ItemColor(int i) {
        return Item(i).Object().FindComponent<platform::QuadRenderer>()->MainMaterial()->color;
    }
    std::string Shown(const char* name) {
        return fx.Engine().FindActiveObject(name)->FindComponent<platform::Text>()->text;
    }
    float Alpha(const char* name) {
        return fx.Engine().FindActiveObject(name)->FindComponent<platform::Graphic>()->color.a;
    }
    void PressSort() {
        fx.Engine().FindActiveObject("SortButton")->FindComponent<platform::Button>()->Click();
        // Long enough for the row to scroll back to the first note after the press.
        fx.RunFrames(20);
    }
    std::vector<int> ShownIds() {
        std::vector<int> ids;
        // Leaves out the last child, which is no note. Adding to i, instead of taking one from the
        // unsigned count, keeps an empty row from wrapping round to a huge number.
        for (int i = 0; i + 1 < static_cast<int>(Carousel().ChildCount()); ++i) {
            ids.push_back(Item(i).billete->idBill);
        }
        return ids;
    }

    testsupport::AppFixture fx;
};

TEST_F(MainUITest, WithoutACatalogueInTheStoreTheShippedOneIsShownNewestFirst) {
    // Confirms that no earlier catalogue is in memory, so the shipped one has to be loaded.
    ASSERT_FALSE(DataManager::instance().Data);
    Open();
    const auto& bills = DataManager::instance().Data->bills;
    ASSERT_EQ(bills.size(), 6u);
    ASSERT_EQ(Carousel().ChildCount(), 7u); // a note per bill and the previous-families item
    EXPECT_EQ(DataValuesBetweenScenes::instance().indexBilletesFamPasadas, 6);
    // The shipped order is 20 ... 1000; by release date, newest first.
    EXPECT_THAT(ShownIds(), ElementsAre(2, 1, 6, 3, 4, 5));
    for (int i = 0; i < 6; ++i) {
        const Bill& bill = *Item(i).billete;
        // The sort renumbers the bills, so index follows the order shown and not the one in the
        // file.
        EXPECT_EQ(bill.index, i);
        EXPECT_TRUE(Item(i)
                        .Object()
                        .FindComponent<platform::QuadRenderer>()
                        ->MainMaterial()
                        ->MainTexture());
        // 480 pixels make one unit: a picture of 960 x 480 gives an item of 2 x 1.
        EXPECT_EQ(Item(i).Object().LocalScale(),
                  (platform::Vec3{bill.width / 480.0f, bill.height / 480.0f, 0.0f}));
    }
    // The extra item carries a bill with id 0, so code that reads its bill still finds one.
    EXPECT_EQ(Item(6).billete->idBill, 0);
    EXPECT_EQ(Item(6).Object().LocalScale(), (platform::Vec3{0.5f, 0.5f, 0.0f}));
    EXPECT_EQ(Shown("UpperText"), "28 Oct 2021");
    EXPECT_EQ(Shown("FooterText"), "");
    // The very same object, not an equal copy: both sides are shared pointers to one bill.
    EXPECT_EQ(DataValuesBetweenScenes::instance().activeBill, bills[0]);
}

TEST_F(MainUITest, TheCentredNoteIsLitTheOthersDarkened) {
    Open();
    EXPECT_EQ(ItemColor(0), platform::Color::White());
    for (int i = 1; i < 7; ++i) {
        EXPECT_EQ(ItemColor(i), Manager().softDarkColor) << i;
    }
    EXPECT_FLOAT_EQ(Alpha("Highlight"), 1.0f);

    // Half a step is the furthest the row can be from the nearest note, so both neighbours are
    // fully dark and the upper text is gone. The highlight only fades to 0.4.
    Menu().UpdateCurrentMenuPosition(1.5f); // halfway between the first two
    fx.RunFrames(1);
    EXPECT_EQ(ItemColor(0), Manager().softDarkColor);
    EXPECT_EQ(ItemColor(1), Manager().softDarkColor);
    EXPECT_FLOAT_EQ(Alpha("UpperText"), 0.0f);
    EXPECT_NEAR(Alpha("Highlight"), 0.4f, 1e-6);

    // A quarter step past the second note, which stays the active one. The text's opacity falls
    // evenly with the distance: 1 when centred, 0.5 here and 0 at half a step. The note's colour
    // has likewise gone part of the way from white to dark.
    Menu().UpdateCurrentMenuPosition(2.25f);
    fx.RunFrames(1);
    EXPECT_EQ(DataValuesBetweenScenes::instance().lastBillIndexSelected, 1);
    EXPECT_EQ(DataValuesBetweenScenes::instance().activeBill, Item(1).billete);
    EXPECT_EQ(Shown("UpperText"), "23 Sep 2021");
    EXPECT_FLOAT_EQ(Alpha("UpperText"), 0.5f);
    EXPECT_FLOAT_EQ(ItemColor(1).r, 0.75f);
}

TEST_F(MainUITest, ThePreviousFamiliesItemShowsItsFooterAndAnEmptyBill) {
    Open();
    // Seven places, so position 7 centres item 6, the previous-families one.
    Menu().UpdateCurrentMenuPosition(7.0f);
    fx.RunFrames(1);
    EXPECT_EQ(Shown("FooterText"), "Billetes de familias anteriores");
    EXPECT_FLOAT_EQ(Alpha("UpperText"), 0.0f);
    EXPECT_EQ(Shown("UpperText"), "28 Oct 2021"); // kept from the note before, unseen
    // The active bill is the empty one, so the note centred before does not stay selected.
    EXPECT_EQ(DataValuesBetweenScenes::instance().activeBill->idBill, 0);
}

TEST_F(MainUITest, TheSortButtonCyclesTheOrdersWithTheirFootersAndTexts) {
    Open();
    // One row per press, in the order of the cycle. The family order gives the same ids as the
    // denomination, because the shipped notes rank by amount within their family. The third press
    // is back at the release date, where the screen started.
    const struct {
        const char* footer;
        const char* upper;
        std::vector<int> ids;
    } presses[] = {
        {"Ordenado por denominación", "1000 MXN", {6, 5, 4, 3, 2, 1}},
        {"Ordenado por familia", "Familia G", {6, 5, 4, 3, 2, 1}},
        {"Ordenado por fecha de puesta en circulación", "28 Oct 2021", {2, 1, 6, 3, 4, 5}},
    };
    for (const auto& press : presses) {
        PressSort();
        EXPECT_EQ(Shown("FooterText"), press.footer);
        EXPECT_EQ(Shown("UpperText"), press.upper);
        // The upper text and the ids are read after the scroll, so both belong to the new order.
        EXPECT_EQ(ShownIds(), press.ids) << press.footer;
    }
    EXPECT_EQ(SortBills::currentSortType, SortType::ReleaseDate);
    auto* icon = fx.Engine()
                     .FindActiveObject("SortButton")
                     ->FindChild("Icon")
                     ->FindComponent<platform::Image>();
    EXPECT_EQ(icon->sprite.name, "Icons/SortByDate");

    // Leaving the first note clears the footer until the next press.
    Menu().UpdateCurrentMenuPosition(2.0f);
    fx.RunFrames(1);
    Menu().UpdateCurrentMenuPosition(1.0f);
    fx.RunFrames(1);
    EXPECT_EQ(Shown("FooterText"), "");
}

// An update stored while the screen shows (the start-up screen's work goes on after it) waits
// for the next visit: sorting keeps to the notes on screen, each with its own picture.
TEST_F(MainUITest, ACatalogueStoredWhileTheScreenShowsIsShownOnTheNextVisit) {
    Open();
    std::vector<std::shared_ptr<Bill>> updated = DataManager::instance().Data->bills;
    // A new bill copied from the first one; the pointers in updated still share the bills on
    // screen.
    auto newer = std::make_shared<Bill>(*updated.front());
    newer->idBill = 9;
    updated.push_back(newer);
    UseCatalogue(updated);

    PressSort();
    // Six ids and no 9: the press sorted the notes on screen, not the list now in the store.
    EXPECT_EQ(ShownIds(), (std::vector<int>{6, 5, 4, 3, 2, 1}));
    for (int i = 0; i < 6; ++i) {
        // Bill and picture must move together, or a note would show the picture of another.
        EXPECT_EQ(
            Item(i).Object().FindComponent<platform::QuadRenderer>()->MainMaterial()->MainTexture(),
            Item(i).billete->frontTexture)
            << i;
    }
    EXPECT_EQ(Item(6).billete->idBill, 0) << "the previous-families item took a note";

    Open();
    // Seven bills now, plus the previous-families item.
    EXPECT_EQ(Carousel().ChildCount(), 8u);
    EXPECT_THAT(ShownIds(), testing::Contains(9));
}

TEST_F(MainUITest, ASortPressTurnsTheSnapOffUntilTheFirstNoteIsCentred) {
    Open();
    // Away from the first note, so that the press has a row to scroll back.
    Menu().UpdateCurrentMenuPosition(4.0f);
    fx.RunFrames(1);
    // Clicked directly, since PressSort would run its frames before the snap could be seen turned
    // off.
    fx.Engine().FindActiveObject("SortButton")->FindComponent<platform::Button>()->Click();
    EXPECT_FALSE(Menu()._swipeHandler->canLookToClosest);
    fx.RunFrames(20); // the row scrolls back to the first note
    EXPECT_TRUE(Menu()._swipeHandler->canLookToClosest);
    EXPECT_EQ(Menu().actualIndex(), 0);
}

TEST_F(MainUITest, ReturningWithAnActiveBillKeepsTheOrderAndStartsOnThatNote) {
    Open();
    PressSort(); // by denomination: 1000 first
    // Position 3 is the third note; in this order that is id 4.
    Menu().UpdateCurrentMenuPosition(3.0f);
    fx.RunFrames(1);
    // Held by the test, so it can be compared after the scene that showed it is gone.
    const std::shared_ptr<Bill> chosen = Item(2).billete;
    fx.ShowScene("BilleteMain");
    Open();
    // The first visit sorts by date; this one keeps the denominations, as a bill is active.
    EXPECT_THAT(ShownIds(), ElementsAre(6, 5, 4, 3, 2, 1));
    EXPECT_EQ(Menu().actualIndex(), 2);
    EXPECT_EQ(DataValuesBetweenScenes::instance().activeBill, chosen);
    // The footer announces a press of the sort button, and a return is not one.
    EXPECT_EQ(Shown("FooterText"), "");
}

TEST_F(MainUITest, EqualDenominationsPutTheLargerIdFirst) {
    UseCatalogue({MakeBill(1, 100), MakeBill(7, 100), MakeBill(3, 500)});
    // Set before the screen opens, so the sort of the first visit already uses it.
    SortBills::currentSortType = SortType::Denomination;
    Open();
    // Both 100s tie, and 7 goes ahead of 1 although the list names it later.
    EXPECT_THAT(ShownIds(), ElementsAre(3, 7, 1));
    EXPECT_EQ(Shown("UpperText"), "500 MXN");
}

TEST_F(MainUITest, AStoredCatalogueIsLoadedWhenTheStoreHoldsNone) {
    Save stored;
    stored.update_date = "1600000000000";
    stored.bills = {MakeBill(9, 200, "2001-02-03"), MakeBill(8, 50, "2011-05-06")};
    for (auto& bill : stored.bills) {
        // Both notes name a picture, as the last check needs the first item to have a texture.
        bill->urlImgFront = "20G_Anverso.jpg";
        bill->isLocal = true;
    }
    fx.WriteStore(stored);
    Open();
    // Stored as 9, 8 and shown as 8, 9: the 2011 note is newer than the 2001 one.
    EXPECT_THAT(ShownIds(), ElementsAre(8, 9));
    EXPECT_EQ(Shown("UpperText"), "6 May 2011");
    EXPECT_TRUE(
        Item(0).Object().FindComponent<platform::QuadRenderer>()->MainMaterial()->MainTexture());
}

TEST_F(MainUITest, AMissingReferenceInTheBuildOpensTheLoadingScreen) {
    // The null bill makes the build fail part of the way, and the screen gives way to
    // LoadingScreen instead of showing half a row.
    UseCatalogue({MakeBill(1, 20), nullptr});
    Open();
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "LoadingScreen");
    EXPECT_TRUE(fx.App().HasErrorContaining("carousel not built"));
}

TEST_F(MainUITest, AnEmptyCatalogueInMemoryGivesWayToTheShippedOne) {
    // A list without bills counts the same as no catalogue: six shipped notes and the extra item
    // appear.
    UseCatalogue({});
    Open();
    EXPECT_EQ(Carousel().ChildCount(), 7u);
}

TEST_F(MainUITest, WithNoBillsAnywhereTheScreenSaysSoAndTriesAgainOnRequest) {
    // Memory and the stored file hold nothing either, so every source of bills is empty.
    fx.UseShippedCatalogue(R"({"update_date": "1", "bills": []})");
    Open();
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "MainUI");
    // No item at all, not even the template: nothing opens a viewer without a bill.
    EXPECT_EQ(Carousel().ChildCount(), 0u);
    // With no items there is nothing to scroll, and the menu stays off.
    EXPECT_FALSE(Menu().Enabled());
    EXPECT_THAT(Shown("Mensaje"), testing::HasSubstr("No hay billetes para mostrar"));
    EXPECT_EQ(Shown("UpperText"), "");
    EXPECT_FALSE(fx.App().HasErrorContaining("Unknown Error"));
    // The empty catalogue is reported once, and not as an unknown error.
    ASSERT_EQ(fx.App().Errors().size(), 1u);

    // The bills arrive in the stored catalogue meanwhile: trying again shows them.
    Save stored;
    stored.update_date = "1600000000000";
    stored.bills = {MakeBill(9, 200, "2001-02-03"), MakeBill(8, 50, "2011-05-06")};
    // Written while the message is showing; only the press of the button below makes the screen
    // look again.
    fx.WriteStore(stored);
    fx.Engine().FindActiveObject("RetryButton")->FindComponent<platform::Button>()->Click();
    fx.RunFrames(4);
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "MainUI");
    EXPECT_THAT(ShownIds(), ElementsAre(8, 9));
    // The message panel must be gone once there are notes.
    EXPECT_FALSE(fx.Engine().FindActiveObject("SinBilletes"));
}

TEST_F(MainUITest, TheBanknoteSelectorOpensTheViewerWithoutAHistoryEntry) {
    Open();
    Carousel().Attach<BanknoteSelector>().BanknoteSelected(42);
    fx.RunFrames(1);
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "BilleteMain");
    // Tapping a note on the row records the scene it leaves; this way in does not.
    EXPECT_TRUE(DataValuesBetweenScenes::instance().stackScenes.empty());
}

class MainUIReaderTest : public MainUITest {
protected:
    // Runs after the base fixture has registered the scenes but before any is shown, so the screen
    // starts with the reader on.
    MainUIReaderTest() { reader = platform::InstallScreenReader(true); }
    std::shared_ptr<platform::StandardScreenReader> reader;
};

TEST_F(MainUIReaderTest, TheFocusGoesToTheLastNoteAfterAFrameAndTheTouchHandlersAreOff) {
    Open();
    EXPECT_FALSE(reader->IsPaused());
    // The reader takes over the gestures, so neither swipes nor taps are handled by the row
    // itself.
    EXPECT_FALSE(Carousel().FindComponent<Trevlin::SwipeHandler>()->Enabled());
    EXPECT_FALSE(Carousel().FindComponent<Trevlin::CarouselTouchHandler>()->handleTouches);
    ASSERT_EQ(reader->FocusedObject(), &Item(0).Object());
    // The screen says where the user is, then the note.
    EXPECT_EQ(browsetest::Spoken().back(), "Billetes. Billete de 50 pesos");
    std::vector<std::string> labels;
    // Walks the elements in the order the reader steps through them, to show that the last item
    // can be reached and has a label.
    for (platform::AccessibleElement* element : reader->ReadingOrder()) {
        labels.push_back(element->SpokenLabel());
    }
    EXPECT_THAT(labels, Contains("Familias anteriores"));
}

TEST_F(MainUIReaderTest, TheFocusScrollsTheRowAndSwipingBackPastTheFirstNoteGoesToHelp) {
    Open();
    reader->Next();
    // The focus moves at once; these frames let the row scroll until the focused note is centred.
    fx.RunFrames(15);
    EXPECT_EQ(Menu().actualIndex(), 1);
    EXPECT_EQ(browsetest::Spoken().back(), "Billete de 20 pesos");
    // The first step returns to the first note, the second goes past it and reaches the help
    // button.
    reader->Previous();
    reader->Previous();
    EXPECT_EQ(reader->FocusedObject()->Name(), "HelpButton");
}

TEST_F(MainUIReaderTest, TheSortIsSpokenAndActivatingNotesOpensThem) {
    Open();
    PressSort();
    EXPECT_EQ(browsetest::Spoken().back(), "Ordenado por denominación");
    // With the touch handlers off, a note is opened through the reader: focus first, then
    // activate.
    reader->SetFocus(&Item(0).Object());
    reader->Activate();
    fx.RunFrames(1);
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "BilleteMain");
}

TEST_F(MainUIReaderTest, ThePreviousFamiliesItemOpensTheWithdrawnNotesPageByTheReader) {
    Open();
    Item(6).Object().FindComponent<AccessibleBill>()->Interact();
    EXPECT_THAT(fx.Device().openedUrls,
                ElementsAre(AppSettings::Current().withdrawnBanknotesPageUrl));
}

TEST_F(MainUIReaderTest, LeavingTheScreenClearsItsHandlers) {
    fx.AddScene("Other", [](platform::Scene& scene) {
        scene.CreateObject("Only").Attach<platform::AccessibleElement>().label = "solo";
    });
    int called = 0;
    // Set before the screen opens, so the test can tell whether this handler is still in place
    // after the screen has come and gone.
    reader->SetRightBoundHandler(platform::noOwner, [&called] { ++called; });
    Open();
    fx.ShowScene("Other");
    // The scene has a single element, so one step either way already runs into a bound.
    reader->SetFocus(fx.Engine().FindActiveObject("Only"));
    reader->Next(); // past the last element: the right bound
    reader->Previous();
    // Neither this handler nor one of the home screen's answers any more, and the last thing
    // spoken is still the only element.
    EXPECT_EQ(called, 0);
    EXPECT_EQ(browsetest::Spoken().back(), "solo");
}

} // namespace
