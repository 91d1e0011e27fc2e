/*
 * Drives the start-up loading screen frame by frame against a scripted web service and checks its
 * progress figure, version question, dialog, store page and subscriptions. Start() opens the
 * screen; reports are then fed by invoking the network controller's imageCallback, and
 * RunSeconds() lets the timers run. The figure is the truncated percentage of expected reports
 * received, with -1 for giving up. Catalogue data sits in the DataManager singleton shared by
 * screen and cases, so a case calls Start() before putting its own catalogue there. Version cases
 * script the answers and the stored file before Start(), because starting the screen sends the
 * question.
 */
#include "startup/Loading.h"

#include "app/AlertPopup.h"
#include "app/AppSettings.h"
#include "catalogue/CatalogueWriter.h"
#include "catalogue/DataManager.h"
#include "platform/reader/StandardScreenReader.h"
#include "startup/StartupFixture.h"
#include "startup/StorePage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using platform::ScriptedAnswer;
using startuptest::SmallCatalogue;
using startuptest::VersionUrl;

constexpr int framesPerSecond = 60;

class LoadingTest : public ::testing::Test {
protected:
    LoadingTest() {
        // Has to be set before Start(), since the scene builder reads it. Without the animation,
        // Loading is left enabled and runs from the first frame instead of waiting for
        // PlayAnimation to switch it on.
        app.withAnimation = false;
        // Unanswered, the question leaves the reports to each case.
        app.Web().Answer(VersionUrl(), ScriptedAnswer::Never());
    }

    void Start() { app.Start(); }
    Loading& loading() { return app.TheLoading(); }
    void RunSeconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so 0.6 s gives 36 frames even if
        // the float product lands just below 36.
        app.RunFrames(static_cast<int>(seconds * framesPerSecond + 0.5f));
    }
    // Puts a catalogue in the store's memory and counts it, as a load of the stored file does.
    void Catalogue(int bills, int elementsPerBill) {
        // The data goes in first because the count is taken from it; the catalogue stays in the
        // singleton, where the screen sees it too.
        DataManager::instance().Data =
            std::make_shared<Save>(SmallCatalogue(bills, elementsPerBill));
        loading().CountTotalData();
    }

    startuptest::StartupFixture app;
};

TEST_F(LoadingTest, ExpectsThreeReportsPerBillAndOnePerElement) {
    Start();
    // Six bills give 6 x 3 = 18 reports and their 30 elements one each, 48 in all. The second
    // catalogue then gives 2 x 3 = 6, which shows that a count replaces the previous total instead
    // of adding to it.
    Catalogue(6, 5);
    EXPECT_EQ(loading().totalDataCount, 48);
    Catalogue(2, 0);
    EXPECT_EQ(loading().totalDataCount, 6);
}

TEST_F(LoadingTest, PercentageIsTruncatedShareOfReports) {
    Start();
    Catalogue(6, 5);
    struct Step {
        int reportsSoFar;
        int percentage;
    };
    // Of 48 reports, 1 is 2.08 % and shows as 2, while 47 is 97.9 % and shows as 97. Truncation
    // keeps 100 for the last report; rounding would show 98 here.
    const Step steps[] = {{1, 2}, {24, 50}, {47, 97}, {48, 100}};
    for (const Step& step : steps) {
        // Starts at the reports already received, so the rows add 1, 23, 23 and 1 reports, not
        // their full numbers.
        for (int i = loading().downloadedDataCount; i < step.reportsSoFar; ++i) {
            app.Network().imageCallback.Invoke();
        }
        EXPECT_EQ(loading().percentage, step.percentage) << step.reportsSoFar << " reports";
    }
}

TEST_F(LoadingTest, ReportsBeforeAnyCountLeaveTheFigureAtZero) {
    Start();
    // No catalogue was counted, so there is no total to take a share of; the report is still
    // counted, and the figure stays 0.
    app.Network().imageCallback.Invoke();
    EXPECT_EQ(loading().downloadedDataCount, 1);
    EXPECT_EQ(loading().percentage, 0);
}

TEST_F(LoadingTest, RecountKeepsTheReportsReceived) {
    Start();
    Catalogue(2, 2);
    // The total is 2 x 3 + 4 = 10, so five reports make 50 %.
    for (int i = 0; i < 5; ++i) {
        app.Network().imageCallback.Invoke();
    }
    EXPECT_EQ(loading().percentage, 50);
    // A bigger catalogue raises the total to 4 x 3 + 8 = 20, and the five reports already received
    // must survive that.
    Catalogue(4, 2);
    EXPECT_EQ(loading().downloadedDataCount, 5);
    EXPECT_EQ(loading().totalDataCount, 20);
}

TEST_F(LoadingTest, ReachingTheGoalStopsCountingReports) {
    Start();
    Catalogue(2, 2);
    for (int i = 0; i < 10; ++i) {
        app.Network().imageCallback.Invoke();
    }
    EXPECT_EQ(loading().percentage, 100);
    // Loading unsubscribes on reaching its total of ten, so the eleventh report below finds no
    // listener and the count cannot pass the goal.
    EXPECT_EQ(app.Network().imageCallback.Count(), 0u);
    app.Network().imageCallback.Invoke();
    EXPECT_EQ(loading().downloadedDataCount, 10);
    EXPECT_EQ(loading().percentage, 100);
}

TEST_F(LoadingTest, CountdownGivesUpWhenNoReportCame) {
    Start();
    // 450 frames are not enough to use up the countdown; the 36 that follow bring the time to 8.1
    // s, which is.
    RunSeconds(7.5f);
    EXPECT_EQ(loading().percentage, 0);
    EXPECT_GT(loading().currCountdownValue, 0.0f);
    RunSeconds(0.6f);
    // Compared exactly: the countdown has to stop at 0 and not run on into negative values.
    EXPECT_EQ(loading().currCountdownValue, 0.0f);
    EXPECT_EQ(loading().percentage, -1);
}

TEST_F(LoadingTest, StalledReportsCountAsFinished) {
    Start();
    Catalogue(2, 2);
    for (int i = 0; i < 4; ++i) {
        app.Network().imageCallback.Invoke();
    }
    // Stops 0.2 s short of the stall limit, with 4 of 10 reports in; the next 0.3 s carry the time
    // 0.1 s past it.
    RunSeconds(loading().stallSeconds - 0.2f);
    EXPECT_EQ(loading().percentage, 40);
    RunSeconds(0.3f);
    EXPECT_EQ(loading().percentage, 100);
    // rfind with position 0 matches only at the start of the line, so the log entry may go on
    // after the counts.
    EXPECT_TRUE(std::any_of(app.App().Logs().begin(), app.App().Logs().end(), [](auto& line) {
        return line.rfind("loading incomplete: 4 of 10", 0) == 0;
    }));
    // Late reports no longer pull the figure back, and the countdown leaves it alone.
    app.Network().imageCallback.Invoke();
    // Long enough for the countdown to run out as well, which must not turn the 100 into -1.
    RunSeconds(8.0f);
    EXPECT_EQ(loading().percentage, 100);
    EXPECT_EQ(loading().downloadedDataCount, 4);
}

TEST_F(LoadingTest, ReportsThatKeepComingAreNotCutShort) {
    Start();
    Catalogue(2, 2);
    for (int i = 0; i < 9; ++i) {
        app.Network().imageCallback.Invoke();
        // Half the stall limit passes after each report, 4.5 limits in total. The figure stays at
        // the true 90 % only because every report starts the stall wait afresh.
        RunSeconds(loading().stallSeconds * 0.5f);
    }
    EXPECT_EQ(loading().percentage, 90);
    app.Network().imageCallback.Invoke();
    EXPECT_EQ(loading().percentage, 100);
}

// --- The version gate ----------------------------------------------------------------------

class VersionGateTest : public LoadingTest {
protected:
    // Prepares a catalogue that can be told from the shipped one: its single bill has id 99, where
    // the shipped bills are 1 and 2, and its update date is later. It is only kept as text here; a
    // case that wants it in the store writes it before Start().
    VersionGateTest() {
        Save old = SmallCatalogue(1, 0, "1800000000000");
        old.bills[0]->idBill = 99;
        stored = WriteSave(old);
        // The service reports no new data and fails to list the active bills, so no bills from the
        // service can blur which catalogue ended up in the store.
        app.Web().AnswerPrefix(testsupport::AppFixture::ServiceUrl("/areNewData"),
                               ScriptedAnswer::Ok("false"));
        app.Web().Answer(testsupport::AppFixture::ServiceUrl("/getActiveBills"),
                         ScriptedAnswer::NetworkFailure());
    }

    std::vector<int> StoredBillIds() {
        std::vector<int> ids;
        // Reads the stored file and not DataManager's memory, so it tells what the next start
        // would find.
        for (const auto& bill : app.ReadStoredSave().bills) {
            ids.push_back(bill->idBill);
        }
        return ids;
    }

    std::string stored;
};

TEST_F(VersionGateTest, FirstSupportedStartRebuildsTheStoreOnce) {
    app.WriteStore(stored);
    app.Web().Answer(VersionUrl(), ScriptedAnswer::Ok("true"));
    Start();
    ASSERT_TRUE(app.RunUntilSettled());
    // The flag is written along with the rebuild. The store now holds the shipped bills although
    // the replaced catalogue had the later date.
    EXPECT_EQ(app.Prefs().GetInt("actualizado"), 1);
    EXPECT_EQ(StoredBillIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(loading().percentage, 100);
    EXPECT_FALSE(loading().isPaused);
}

TEST_F(VersionGateTest, LaterSupportedStartsKeepTheStore) {
    app.WriteStore(stored);
    // With the flag already at 1 a supported answer goes straight on to the question about new
    // data, and bill 99 stays.
    app.Prefs().SetInt("actualizado", 1);
    app.Web().Answer(VersionUrl(), ScriptedAnswer::Ok("true"));
    Start();
    ASSERT_TRUE(app.RunUntilSettled());
    EXPECT_EQ(StoredBillIds(), (std::vector<int>{99}));
    EXPECT_TRUE(app.WebAsked("/areNewData/"));
    EXPECT_EQ(loading().percentage, 100);
}

TEST_F(VersionGateTest, FailedQuestionLoadsWithoutTheReset) {
    app.WriteStore(stored);
    app.Web().Answer(VersionUrl(), ScriptedAnswer::NetworkFailure());
    Start();
    ASSERT_TRUE(app.RunUntilSettled());
    // The flag stays 0, so a later start that does get a supported answer can still do the
    // rebuild.
    EXPECT_EQ(app.Prefs().GetInt("actualizado"), 0);
    EXPECT_EQ(StoredBillIds(), (std::vector<int>{99}));
    EXPECT_EQ(loading().percentage, 100);
}

// The question waits as long as the others: an "unsupported" answer after 7 s still brings
// the dialog up while the screen shows, and the catalogue loads for the user to go on with.
TEST_F(VersionGateTest, ASlowUnsupportedAnswerStillShowsTheDialog) {
    app.WriteStore(stored);
    // The delay is counted in frames: 7 x 60 = 420. The first check falls after 414 frames and the
    // second after 432, on either side of the answer.
    app.Web().Answer(VersionUrl(), ScriptedAnswer::Ok("false").After(7 * framesPerSecond));
    Start();
    RunSeconds(6.9f);
    EXPECT_FALSE(app.alert->ActiveFlag());
    EXPECT_EQ(loading().percentage, 0);
    RunSeconds(0.3f);
    EXPECT_TRUE(app.alert->ActiveFlag());
    EXPECT_TRUE(loading().isPaused);
    // This brings the time to 9.2 s, beyond the countdown. The figure is 100 and not -1, so the
    // load finished in spite of the pause.
    RunSeconds(2.0f);
    EXPECT_EQ(loading().percentage, 100);
    EXPECT_TRUE(loading().isPaused);
    EXPECT_FALSE(app.WebAsked("/areNewData/"));
}

// Never answered, the question does not hold the screen: the countdown lets it go on.
TEST_F(VersionGateTest, AnUnansweredQuestionLeavesItToTheCountdown) {
    app.WriteStore(stored);
    Start();
    // 474 frames stay just inside the countdown, and 18 more pass its end.
    RunSeconds(7.9f);
    EXPECT_EQ(loading().percentage, 0);
    RunSeconds(0.3f);
    EXPECT_EQ(loading().percentage, -1);
    EXPECT_FALSE(app.alert->ActiveFlag());
}

TEST_F(VersionGateTest, UnsupportedVersionLoadsAndWaitsOnTheDialog) {
    app.WriteStore(stored);
    app.Web().Answer(VersionUrl(), ScriptedAnswer::Ok("false"));
    Start();
    ASSERT_TRUE(app.RunUntilSettled());
    EXPECT_TRUE(loading().isPaused);
    ASSERT_TRUE(app.alert->ActiveFlag());
    auto& popup = *app.alert->FindComponent<AlertPopup>();
    EXPECT_EQ(popup.text->text, "Hay una nueva versión de la aplicación, se recomienda actualizar");
    EXPECT_EQ(popup.textButtonUpdate->text, "Actualizar");
    EXPECT_EQ(popup.textButtonContinue->text, "Continuar");
    // The one bill is the stored catalogue's; the shipped one would give two.
    EXPECT_EQ(DataManager::instance().Data->bills.size(), 1u);
    EXPECT_EQ(loading().percentage, 100);
    EXPECT_FALSE(app.WebAsked("/areNewData/"));
    EXPECT_EQ(app.Prefs().GetInt("actualizado"), 0);

    // Updating only opens the store page. The dialog stays up and the screen paused, so a user
    // coming back from the store can still choose to continue, which alone ends the pause.
    popup.ClickButtonUpdate();
    EXPECT_EQ(app.Device().openedUrls,
              (std::vector<std::string>{
                  StorePageUrl(platform::RuntimePlatform::Desktop, AppSettings::Current())}));
    EXPECT_TRUE(app.alert->ActiveFlag());
    EXPECT_TRUE(loading().isPaused);

    popup.ClickButtonContinue();
    EXPECT_FALSE(app.alert->ActiveFlag());
    EXPECT_FALSE(loading().isPaused);
}

TEST_F(VersionGateTest, ScreenReaderLandsOnTheDialog) {
    // The reader is installed before Start() so that it is already on when the dialog appears and
    // can receive the focus.
    auto reader = platform::InstallScreenReader(true);
    app.Web().Answer(VersionUrl(), ScriptedAnswer::Ok("false"));
    Start();
    ASSERT_TRUE(app.RunUntilSettled());
    ASSERT_NE(reader->FocusedObject(), nullptr);
    EXPECT_TRUE(reader->FocusedObject()->IsDescendantOf(*app.alert));
}

TEST_F(VersionGateTest, UnsupportedVersionWithoutStoreUsesTheShippedCatalogue) {
    app.Web().Answer(VersionUrl(), ScriptedAnswer::Ok("false"));
    Start();
    ASSERT_TRUE(app.RunUntilSettled());
    // With nothing stored, the shipped catalogue is written to the store even for an unsupported
    // version.
    EXPECT_EQ(StoredBillIds(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(app.alert->ActiveFlag());
}

TEST_F(VersionGateTest, DialogComesUpWhenTheStoreDoesNotRead) {
    app.WriteStore("{ not json");
    app.Web().Answer(VersionUrl(), ScriptedAnswer::Ok("false"));
    Start();
    ASSERT_TRUE(app.RunUntilSettled());
    EXPECT_TRUE(app.alert->ActiveFlag());
    EXPECT_TRUE(app.App().HasErrorContaining("catalogue not loaded for an unsupported version"));
    // The unreadable text is left as it was: a failed load neither replaces nor clears the store.
    EXPECT_EQ(app.ReadStore(), "{ not json");
}

// --- Store page per platform ---------------------------------------------------------------

struct StoreCase {
    platform::RuntimePlatform platform;
    const char* url;
};

// Printed in words, so that the test's name does not carry raw bytes.
void PrintTo(const StoreCase& c, std::ostream* out) {
    *out << platform::PlatformName(c.platform);
}

class StorePageOnDevice : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StorePageOnDevice, UpdateOpensThePlatformsStorePage) {
    platform::DeviceSettings device;
    device.platform = GetParam().platform;
    // Builds its own fixture because the device settings, and with them the platform, are taken at
    // construction.
    startuptest::StartupFixture app({}, device);
    app.withAnimation = false;
    AppSettings& settings = AppSettings::Current();
    settings.storePackageId = "org.prueba.app";
    settings.storeAppId = "id123";
    settings.storeIosPrefix = "itms-apps://itunes.apple.com/app/";
    settings.storeWebUrlPrefix = "https://play.google.com/store/apps/details?id=";
    app.Start();
    app.TheLoading().UpdateAction();
    // The fake device may refuse a link instead of opening it. Joining both lists checks the link
    // asked for either way, and that there was exactly one.
    std::vector<std::string> asked = app.Device().openedUrls;
    asked.insert(asked.end(), app.Device().refusedUrls.begin(), app.Device().refusedUrls.end());
    EXPECT_EQ(asked, (std::vector<std::string>{GetParam().url}));
}

// Android and the desktop build their links from storePackageId, iOS from storeIosPrefix followed
// by storeAppId. The market link of Android uses neither of the two configured prefixes.
INSTANTIATE_TEST_SUITE_P(
    Platforms, StorePageOnDevice,
    ::testing::Values(StoreCase{platform::RuntimePlatform::Android,
                                "market://details?id=org.prueba.app"},
                      StoreCase{platform::RuntimePlatform::IPhonePlayer,
                                "itms-apps://itunes.apple.com/app/id123"},
                      StoreCase{platform::RuntimePlatform::Desktop,
                                "https://play.google.com/store/apps/details?id=org.prueba.app"}));

// --- Subscriptions -------------------------------------------------------------------------

TEST_F(LoadingTest, LeavingTheScreenDropsEverySubscription) {
    Start();
    EXPECT_EQ(DataManager::instance().jsonLoadedCallback.Count(), 1u);
    app.ShowScene("MainUI");
    EXPECT_EQ(DataManager::instance().jsonLoadedCallback.Count(), 0u);
    // A later load of the catalogue must not reach the left screen.
    app.WriteStore(WriteSave(SmallCatalogue(1, 0)));
    // Raises the load on the singleton, which outlives the screen; a subscription left behind
    // would call into a scene that is gone.
    DataManager::instance().LoadPersistantJson();
    EXPECT_TRUE(app.App().Errors().empty());
}

TEST_F(LoadingTest, DestroyedComponentIsNoLongerCalled) {
    Start();
    NetworkController& network = app.Network();
    EXPECT_EQ(network.imageCallback.Count(), 1u);
    EXPECT_EQ(network.compareVersionsCallback.Count(), 1u);
    loading().Destroy();
    // One frame is run after Destroy() before the subscriptions are counted.
    app.RunFrames(1);
    EXPECT_EQ(network.imageCallback.Count(), 0u);
    EXPECT_EQ(network.compareVersionsCallback.Count(), 0u);
    EXPECT_EQ(DataManager::instance().jsonLoadedCallback.Count(), 0u);
    // An unsupported answer would make a live Loading bring up its dialog; after the removal
    // neither call may reach it or log an error.
    network.compareVersionsCallback.Invoke(false);
    network.imageCallback.Invoke();
    EXPECT_TRUE(app.App().Errors().empty());
}

} // namespace
