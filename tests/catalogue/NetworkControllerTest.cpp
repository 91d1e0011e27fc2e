// The web-service client with scripted answers: the addresses it asks, how it reads the
// answers, the version gate's failure and time-out, the first-start and later-start updates,
// bad bodies, picture reports, and what leaving its scene ends.
#include "catalogue/NetworkController.h"

#include "CatalogueSamples.h"
#include "PictureFiles.h"
#include "StoreSamples.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/DataManager.h"
#include "platform/io/CurlWebClient.h"
#include "platform/io/Files.h"
#include "platform/media/ImageDecoding.h"
#include "support/AppFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::ScriptedAnswer;
using storesamples::BillsArray;
using storesamples::Shape;
using storesamples::ShapeOf;
using storesamples::Shipped;
using storesamples::Text;
using testing::Contains;
using testing::Not;

constexpr const char* host = "https://service.test";

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Scripted answers and recorded requests are matched by full address, so tests build both through
// here and cannot differ in the host or the leading folder.
std::string Url(const std::string& path) {
    return host + std::string("/Fajovia") + path;
}

// What a later start finds stored: the service's catalogue, taken in at 1700000000000.
Save Stored() {
    Save save = storesamples::Web();
    save.update_date = "1700000000000";
    return save;
}

// The application fixture is a member, so it is already built when the constructor body sets the
// host on the shared DataManager. Tests reach the client through that manager, as the application
// does.
class ClientTest : public testing::Test {
protected:
    ClientTest() { DataManager::instance().service.hostUrl = host; }

    DataManager& Store() { return DataManager::instance(); }
    NetworkController& Client() { return Store().Network(); }
    const std::vector<std::string>& Requested() { return fx.Web().RequestedUrls(); }

    // Listening is opt-in: a test that does not call this has no version listener, which changes
    // what a version answer leads to. Calling it after a load keeps that load out of the counts.
    void CountCalls() {
        Store().jsonLoadedCallback.Add(platform::noOwner, [this] { ++loads; });
        Client().imageCallback.Add(platform::noOwner, [this] { ++reports; });
        Client().compareVersionsCallback.Add(platform::noOwner,
                                             [this](bool value) { versions.push_back(value); });
    }

    testsupport::AppFixture fx;
    int loads = 0;
    int reports = 0;
    std::vector<bool> versions;
};

TEST_F(ClientTest, QuestionsGoToTheirExactAddresses) {
    struct Case {
        platform::RuntimePlatform platform;
        std::function<void(NetworkController&)> ask;
        std::string url;
    };
    using P = platform::RuntimePlatform;
    // Desktop asks the same version address as iOS. In the last case an unencoded slash would
    // begin a new path segment and an unencoded question mark would begin a query, so "1/2?x" has
    // to arrive as 1%2F2%3Fx.
    const Case cases[] = {
        {P::Android, [](auto& c) { c.IsVersionCompatible(); },
         "https://service.test/Fajovia/isCompatibleVersionAndroid/40"},
        {P::IPhonePlayer, [](auto& c) { c.IsVersionCompatible(); },
         "https://service.test/Fajovia/isCompatibleVersioniOS/40"},
        {P::Desktop, [](auto& c) { c.IsVersionCompatible(); },
         "https://service.test/Fajovia/isCompatibleVersioniOS/40"},
        {P::Android, [](auto& c) { c.AreNewData("1605160800000"); },
         "https://service.test/Fajovia/areNewData/1605160800000"},
        {P::Android, [](auto& c) { c.GetNewData("1605160800000"); },
         "https://service.test/Fajovia/getBillsByUpdateDateGreaterThanEqual/1605160800000"},
        {P::Android, [](auto& c) { c.CreateDataBase(); },
         "https://service.test/Fajovia/getActiveBills"},
        // A date is one path segment: what it holds is percent-encoded.
        {P::Android, [](auto& c) { c.AreNewData(" 1605160800000"); },
         "https://service.test/Fajovia/areNewData/%201605160800000"},
        {P::Android, [](auto& c) { c.GetNewData("1/2?x"); },
         "https://service.test/Fajovia/getBillsByUpdateDateGreaterThanEqual/1%2F2%3Fx"},
    };
    // No frame runs between asking and checking, so each call has to start its request before it
    // returns.
    for (const Case& c : cases) {
        fx.Device().settings.platform = c.platform;
        c.ask(Client());
        EXPECT_EQ(Requested().back(), c.url);
    }
}

TEST(ParseTrueFalse, TakesEitherWordInAnyCaseBetweenBlanks) {
    struct Case {
        const char* body;
        std::optional<bool> value;
    };
    // Blanks, tabs and line ends are dropped only at the two ends, and what remains must be
    // exactly one of the words. So "truex", "true false" and a quoted "true" are refused, and so
    // is a body with nothing but blanks.
    const Case cases[] = {{"true", true},
                          {"True", true},
                          {"\ttrue \r\n", true},
                          {" false\n", false},
                          {"FALSE", false},
                          {"yes", std::nullopt},
                          {"", std::nullopt},
                          {"  ", std::nullopt},
                          {"truex", std::nullopt},
                          {"\"true\"", std::nullopt},
                          {"true false", std::nullopt}};
    for (const Case& c : cases) {
        if (c.value) {
            EXPECT_EQ(ParseTrueFalse(c.body), *c.value) << c.body;
        } else {
            EXPECT_THROW(ParseTrueFalse(c.body), CatalogueError) << c.body;
        }
    }
}

TEST_F(ClientTest, VersionAnswerReachesTheCallbacksAndAnUnreadableOneCountsAsAFailure) {
    const std::string question = Url("/isCompatibleVersioniOS/40");
    CountCalls();
    struct Case {
        const char* body;
        std::vector<bool> versions;
    };
    // Both readable answers are delivered as values. An answer of false is a result and not a
    // failure, so it reaches the listener and logs no error.
    for (const Case& c : {Case{"True", {true}}, Case{" false\n", {false}}}) {
        versions.clear();
        fx.App().ClearLogs();
        fx.Web().Answer(question, ScriptedAnswer::Ok(c.body));
        Client().IsVersionCompatible();
        fx.RunFrames(3);
        EXPECT_EQ(versions, c.versions) << c.body;
        EXPECT_TRUE(fx.App().Errors().empty()) << c.body;
    }
    // Neither answer made it go on as a failure would.
    EXPECT_THAT(Requested(), Not(Contains(Url("/getActiveBills"))));

    // An answer that does not read goes on at once with the download, as a failure does.
    fx.UseShippedCatalogue(Text(Shipped()));
    for (const char* body : {"yes", "[]", "null", "", "tru\xff"}) {
        versions.clear();
        // With no stored file the download has to ask for the whole catalogue. Removing the file
        // in each round also means that the file found afterwards was written in that round.
        std::filesystem::remove(fx.StorePath());
        fx.App().ClearLogs();
        // The request list grows over the whole test, so its length is kept here and only the
        // addresses asked in this round are searched below.
        const std::size_t before = Requested().size();
        fx.Web().Answer(question, ScriptedAnswer::Ok(body));
        Client().IsVersionCompatible();
        ASSERT_TRUE(fx.RunUntilSettled());
        EXPECT_TRUE(versions.empty()) << body;
        EXPECT_EQ(fx.App().Errors().size(), 1u) << body;
        EXPECT_TRUE(fx.StoreExists()) << body;
        const std::vector<std::string> asked(Requested().begin() + static_cast<long>(before),
                                             Requested().end());
        EXPECT_THAT(asked, Contains(Url("/getActiveBills"))) << body;
    }
}

TEST_F(ClientTest, FailedVersionQuestionGoesOnWithTheDownload) {
    const std::string question = Url("/isCompatibleVersioniOS/40");
    CountCalls();
    // With a file stored, going on means loading it and then asking for news since its own date,
    // so both the load count and the number of new-data questions rise by one a round.
    fx.WriteStore(Stored());
    const std::string newData = Url("/areNewData/1700000000000");
    int round = 0;
    // The 404 carries a body that would read as true. It still counts as a failure, because the
    // status is judged before the body, and no value reaches the version listener.
    for (ScriptedAnswer failure : {ScriptedAnswer::NetworkFailure(), ScriptedAnswer::Http(500),
                                   ScriptedAnswer::Http(404, "true")}) {
        ++round;
        fx.Web().Answer(question, failure);
        Client().IsVersionCompatible();
        fx.RunFrames(2);
        EXPECT_EQ(loads, round) << failure.status;
        EXPECT_EQ(std::count(Requested().begin(), Requested().end(), newData), round)
            << failure.status;
    }
    EXPECT_TRUE(versions.empty());
}

// The version question waits as long as the web client does: a slow answer is still heard.
TEST_F(ClientTest, UnansweredVersionQuestionKeepsWaiting) {
    fx.Web().Answer(Url("/isCompatibleVersioniOS/40"), ScriptedAnswer::Never());
    CountCalls();
    Client().IsVersionCompatible();
    // The clock is moved by hand, so half a minute passes without any real waiting. The request
    // must still be pending afterwards, neither dropped nor taken for a failure.
    fx.App().Clock().Advance(30.0);
    fx.RunFrames(2);
    EXPECT_THAT(Requested(), Not(Contains(Url("/getActiveBills"))));
    EXPECT_EQ(fx.Web().PendingCount(), 1u);
    EXPECT_TRUE(versions.empty());
}

// With nobody listening any more (the start-up screen was left), a supported version goes on
// loading the catalogue as a failed question does; an unsupported one changes nothing.
TEST_F(ClientTest, AVersionAnswerNobodyHearsStillLoadsTheCatalogue) {
    const std::string question = Url("/isCompatibleVersioniOS/40");
    fx.UseShippedCatalogue(Text(Shipped()));
    // The whole-catalogue request is made to fail, so what ends up stored can be compared exactly
    // with the shipped text.
    fx.Web().Answer(Url("/getActiveBills"), ScriptedAnswer::NetworkFailure());
    // The unsupported answer comes first, while there is no file yet; otherwise the missing file
    // could not show that nothing was loaded.
    fx.Web().Answer(question, ScriptedAnswer::Ok("false"));
    Client().IsVersionCompatible();
    ASSERT_TRUE(fx.RunUntilSettled());
    EXPECT_THAT(Requested(), Not(Contains(Url("/getActiveBills"))));
    EXPECT_FALSE(fx.StoreExists());

    fx.Web().Answer(question, ScriptedAnswer::Ok("true"));
    Client().IsVersionCompatible();
    ASSERT_TRUE(fx.RunUntilSettled());
    EXPECT_THAT(Requested(), Contains(Url("/getActiveBills")));
    EXPECT_EQ(fx.ReadStore(), Text(Shipped()));
}

TEST_F(ClientTest, UnansweredWholeCatalogueTimesOutIntoTheShippedOne) {
    Store().service.catalogueRequestTimeout = std::chrono::milliseconds(1500);
    fx.UseShippedCatalogue(Text(Shipped()));
    fx.Web().Answer(Url("/getActiveBills"), ScriptedAnswer::Never());
    Client().CreateDataBase();
    // The limit is 1.5 seconds. At 1.4 nothing may have been stored yet, and the further 0.2
    // brings the clock to 1.6, past the limit, so the shipped catalogue takes over.
    fx.App().Clock().Advance(1.4);
    fx.RunFrames(2);
    EXPECT_FALSE(fx.StoreExists());

    fx.App().Clock().Advance(0.2);
    ASSERT_TRUE(fx.RunUntilSettled());
    EXPECT_TRUE(fx.App().HasLogLine("Local"));
    EXPECT_EQ(fx.ReadStore(), Text(Shipped()));
}

// --- The shipped catalogue's address -----------------------------------------------------------

TEST(ShippedCatalogueTest, IsReadThroughTheWebClientOnEveryPlatform) {
    using P = platform::RuntimePlatform;
    for (P device : {P::Android, P::IPhonePlayer, P::Desktop}) {
        platform::DeviceSettings settings;
        settings.platform = device;
        // Each platform gets a fixture of its own, built with its settings, so a file stored in
        // one round cannot satisfy the wait in the next.
        testsupport::AppFixture fx(settings);
        fx.UseShippedCatalogue(Text(Shipped()));
        // This test uses the real web client in place of the scripted one, so it waits in real
        // time, for up to ten seconds, until the file appears.
        fx.UseCurlWebClient({});
        const std::string url = NetworkController::ShippedCatalogueUrl();
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(url.rfind("file://", 0), 0u) << platform::PlatformName(device) << ": " << url;
        DataManager::instance().Network().LoadLocalJSON();
        EXPECT_TRUE(fx.RunUntilReal([&] { return fx.StoreExists(); }, std::chrono::seconds(10)))
            << platform::PlatformName(device) << ": " << url;
        EXPECT_TRUE(fx.App().Errors().empty())
            << platform::PlatformName(device) << ": " << fx.App().Errors().front();
    }
}

// --- First start: no stored file ----------------------------------------------------------------

struct FirstStartCase {
    // Also becomes part of the test's name, so it has to be unique within its suite and made of
    // letters and digits only.
    const char* name;
    ScriptedAnswer catalogue;
    // Expected both in the stored file and in the data held in memory.
    Shape stored;
    // Shows which way the start went, the web answer or the shipped catalogue, which the stored
    // shape alone might not tell.
    const char* logLine;
};

// Found by the test library through the type's namespace, so it has to stay beside the struct.
// Without it a failure would print the case as raw bytes.
void PrintTo(const FirstStartCase& c, std::ostream* out) {
    *out << c.name;
}

class FirstStartTest : public ClientTest, public testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstStartTest, StoresTheWebOrTheShippedCatalogue) {
    const FirstStartCase& c = GetParam();
    fx.UseShippedCatalogue(Text(Shipped()));
    fx.Web().Answer(Url("/getActiveBills"), c.catalogue);
    Store().DownloadData();
    ASSERT_TRUE(fx.RunUntilSettled());
    EXPECT_TRUE(fx.App().HasLogLine(c.logLine));
    const Save stored = fx.ReadStoredSave();
    EXPECT_EQ(ShapeOf(stored), c.stored);
    // The date is the shipped catalogue's in all four cases, even where the web's bills were
    // taken. A later start puts the stored date into its new-data question.
    EXPECT_EQ(stored.update_date, storesamples::shippedDate);
    ASSERT_NE(Store().Data, nullptr);
    EXPECT_EQ(ShapeOf(*Store().Data), c.stored);
    // The message is built only when the check fails, and then the list has at least one entry, so
    // taking the first is sound.
    EXPECT_TRUE(fx.App().Errors().empty()) << fx.App().Errors().front();
}

// An empty array reads correctly but brings no bills, so it leads to the shipped catalogue just as
// a network failure or a status of 500 does.
INSTANTIATE_TEST_SUITE_P(
    Answers, FirstStartTest,
    testing::Values(
        FirstStartCase{"bills", ScriptedAnswer::Ok(BillsArray(storesamples::Web())),
                       storesamples::FirstStartMerged(), "fecha JSON save db: 1605160800000"},
        FirstStartCase{"failure", ScriptedAnswer::NetworkFailure(), ShapeOf(Shipped()), "Local"},
        FirstStartCase{"none", ScriptedAnswer::Ok("[]"), ShapeOf(Shipped()), "Local"},
        FirstStartCase{"status500", ScriptedAnswer::Http(500, "[]"), ShapeOf(Shipped()), "Local"}),
    [](const auto& info) { return std::string(info.param.name); });

// An answer that does not read, or that no later merge could go into, is never stored: the
// first start goes on at once as after a failed request, with the shipped catalogue.
TEST_F(ClientTest, UnreadableWholeCatalogueCountsAsAFailedRequest) {
    fx.UseShippedCatalogue(Text(Shipped()));
    using samples::B;
    // These two answers are well-formed but repeat a number: the first has two bills made with 1,
    // the second one bill with two elements made with 5.
    const std::string twoBillsOne =
        BillsArray(samples::Doc("", {B(1, "1", "uno"), B(1, "1", "otro")}));
    const std::string twoElementsOne = BillsArray(
        samples::Doc("", {B(1, "1", "uno", {samples::El(5, "a"), samples::El(5, "b")})}));
    // The fourth body closes the array and then adds a date. It is not valid on its own and would
    // pass only if the text were pasted unread into a larger document.
    for (const std::string& body :
         {std::string("[{\"idBill\": 1,"), std::string("{\"idBill\": 1}"), std::string("maybe"),
          std::string("[], \"update_date\": \"99999999999999\""), std::string("null"),
          std::string(R"([{"idBill":1,"width":100000}])"), twoBillsOne, twoElementsOne}) {
        fx.App().ClearLogs();
        // Without this, the file stored in the round before would still be there and would satisfy
        // the comparison below.
        std::filesystem::remove(fx.StorePath());
        fx.Web().Answer(Url("/getActiveBills"), ScriptedAnswer::Ok(body));
        Client().CreateDataBase();
        ASSERT_TRUE(fx.RunUntilSettled());
        EXPECT_TRUE(fx.App().HasLogLine("Local")) << body;
        EXPECT_EQ(fx.ReadStore(), Text(Shipped())) << body;
        // One error is logged for each unreadable body, whereas a request that fails outright
        // falls back without logging any.
        EXPECT_EQ(fx.App().Errors().size(), 1u) << body;
    }
}

// --- Later starts: a stored file, then the new-data question -----------------------------------

struct LaterStartCase {
    const char* name;
    // The raw body of the new-data answer, blanks included, as the client has to parse it.
    const char* areNewData;
    // Weighed against the stored date, 1700000000000: a later one makes the shipped catalogue
    // worth merging, an earlier one does not.
    std::string shippedDate;
    std::string changes; // the answer to the changes request
    Shape stored;
    std::string date; // "now": the time of the changes answer
    std::vector<std::string> logLines;
    // A line that belongs to the way not taken, so that a case fails if both updates run.
    const char* absentLine;
};

void PrintTo(const LaterStartCase& c, std::ostream* out) {
    *out << c.name;
}

class LaterStartTest : public ClientTest, public testing::WithParamInterface<LaterStartCase> {};

TEST_P(LaterStartTest, DecidesBetweenChangesShippedAndReload) {
    const LaterStartCase& c = GetParam();
    Save shipped = Shipped();
    // The date has to be changed before the catalogue is handed to the fixture as text.
    shipped.update_date = c.shippedDate;
    fx.UseShippedCatalogue(Text(shipped));
    fx.WriteStore(Stored());
    // The service answers after the shipped catalogue's date has been read.
    fx.Web().Answer(Url("/areNewData/1700000000000"), ScriptedAnswer::Ok(c.areNewData).After(3));
    fx.Web().Answer(Url("/getBillsByUpdateDateGreaterThanEqual/1700000000000"),
                    ScriptedAnswer::Ok(c.changes));
    CountCalls();
    // Read before the download and again once it has settled, so a date stamped in between must
    // lie within the two bounds.
    const std::int64_t before = NowMs();
    Store().DownloadData();
    ASSERT_TRUE(fx.RunUntilSettled());
    const std::int64_t after = NowMs();

    const Save stored = fx.ReadStoredSave();
    EXPECT_EQ(ShapeOf(stored), c.stored);
    if (c.date == "now") {
        EXPECT_GE(std::stoll(stored.update_date), before);
        EXPECT_LE(std::stoll(stored.update_date), after);
    } else {
        EXPECT_EQ(stored.update_date, c.date);
    }
    ASSERT_NE(Store().Data, nullptr);
    EXPECT_EQ(ShapeOf(*Store().Data), c.stored);
    // File and memory must carry the same date, or the running application and its next start
    // would ask for changes since different moments.
    EXPECT_EQ(Store().Data->update_date, stored.update_date);
    for (const std::string& line : c.logLines) {
        EXPECT_TRUE(fx.App().HasLogLine(line)) << line;
    }
    EXPECT_FALSE(fx.App().HasLogLine(c.absentLine));
    // This also shows that no changes were requested in the cases whose changes answer is empty,
    // since an empty body there would log an error.
    EXPECT_TRUE(fx.App().Errors().empty()) << fx.App().Errors().front();
}

const std::string newBill = BillsArray(
    samples::Doc("", {storesamples::Note(4, "1700000000500", "Billete de 200 pesos", true, {})}));

// The service's answer outranks the shipped date: "online" has both in favour and still takes only
// the changes. "onlineNothing" gains no bills, yet its date moves to now. "shippedNewer" merges
// because 1768435200000 is later than 1700000000000, and takes that date. In "reload" neither
// applies, so bills and date stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Answers, LaterStartTest,
    testing::Values(
        LaterStartCase{"online",
                       "true",
                       storesamples::shippedDate,
                       newBill,
                       {{"1 Billete de 20 (servicio)", {101, 103}},
                        {"3 Billete de 100 pesos", {301}},
                        {"4 Billete de 200 pesos", {}}},
                       "now",
                       {"aux y local: 1700000000000 - 1768435200000", "+++++++++++++VALOOOOOR:True",
                        "Local check was: True", "fue online true, a actualizar!"},
                       "fue local true, a actualizar!"},
        LaterStartCase{"onlineNothing",
                       "true",
                       "1600000000000",
                       "[]",
                       ShapeOf(Stored()),
                       "now",
                       {"Local check was: False", "fue online true, a actualizar!"},
                       "fue local true, a actualizar!"},
        LaterStartCase{"shippedNewer",
                       " false\n",
                       storesamples::shippedDate,
                       "",
                       storesamples::FirstStartMerged(),
                       storesamples::shippedDate,
                       {"+++++++++++++VALOOOOOR:False", "Local check was: True",
                        "fue local true, a actualizar!"},
                       "fue online true, a actualizar!"},
        LaterStartCase{"reload",
                       "false",
                       "1600000000000",
                       "",
                       ShapeOf(Stored()),
                       "1700000000000",
                       {"aux y local: 1700000000000 - 1600000000000", "Local check was: False"},
                       "fue local true, a actualizar!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientTest, ReloadDecisionReadsTheStoredFileAgain) {
    fx.UseShippedCatalogue(Text(samples::Doc("1600000000000", {})));
    fx.WriteStore(Stored());
    fx.Web().Answer(Url("/areNewData/1700000000000"), ScriptedAnswer::Ok("false").After(3));
    CountCalls();
    Store().DownloadData();
    ASSERT_TRUE(fx.RunUntilSettled());
    // One load comes from the start of the download, the other from reading the file again after
    // the service said no and the shipped date, 1600000000000, proved older.
    EXPECT_EQ(loads, 2);
    // Each load reports three pictures for each bill and one for each element: 3 + 2 for the first
    // bill and 3 + 1 for the second make 9, so two loads make 18.
    EXPECT_EQ(reports, 2 * (3 + 2 + 3 + 1));
    EXPECT_EQ(fx.ReadStore(), Text(Stored()));
}

TEST_F(ClientTest, UnansweredOrUnreadableNewDataQuestionDoesNothingMore) {
    fx.UseShippedCatalogue(Text(Shipped()));
    fx.WriteStore(Stored());
    // Loaded before the listeners are added, so the counter starts at zero and any load seen later
    // comes from the question itself.
    Store().LoadData();
    CountCalls();
    for (ScriptedAnswer answer : {ScriptedAnswer::NetworkFailure(), ScriptedAnswer::Http(500),
                                  ScriptedAnswer::Ok("maybe")}) {
        fx.Web().Answer(Url("/areNewData/1700000000000"), answer);
        Client().AreNewData("1700000000000");
        ASSERT_TRUE(fx.RunUntilSettled());
    }
    EXPECT_THAT(Requested(),
                Not(Contains(Url("/getBillsByUpdateDateGreaterThanEqual/1700000000000"))));
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(fx.ReadStore(), Text(Stored()));
}

TEST_F(ClientTest, BadChangesLeaveTheStoredFileAsItWas) {
    fx.UseShippedCatalogue(Text(Shipped()));
    fx.WriteStore(Stored());
    Store().LoadData();
    // Kept to compare identity at the end: a bad answer must leave the very same object in place,
    // not put an equal copy there.
    const auto data = Store().Data;
    CountCalls();
    struct Case {
        ScriptedAnswer answer;
        std::size_t errors;
    };
    // A body that arrives but does not read logs one error, including an empty one and one whose
    // bill number is a string. A failed request logs none, even when the 500 carries a readable
    // empty array.
    const Case cases[] = {
        {ScriptedAnswer::Ok("[{\"idBill\": 4,"), 1},
        {ScriptedAnswer::Ok("{\"idBill\": 4}"), 1},
        {ScriptedAnswer::Ok("maybe"), 1},
        {ScriptedAnswer::Ok(""), 1},
        // A body that would add a date of its own to the document around it.
        {ScriptedAnswer::Ok("[], \"update_date\": \"99999999999999\""), 1},
        {ScriptedAnswer::Ok("[{\"idBill\": \"4\"}]"), 1},
        {ScriptedAnswer::Http(500, "[]"), 0},
        {ScriptedAnswer::NetworkFailure(), 0},
    };
    for (const Case& c : cases) {
        fx.App().ClearLogs();
        fx.Web().Answer(Url("/getBillsByUpdateDateGreaterThanEqual/1700000000000"), c.answer);
        Client().GetNewData("1700000000000");
        ASSERT_TRUE(fx.RunUntilSettled());
        EXPECT_EQ(fx.ReadStore(), Text(Stored())) << c.answer.body;
        EXPECT_EQ(fx.App().Errors().size(), c.errors) << c.answer.body;
    }
    EXPECT_EQ(Store().Data, data);
    EXPECT_EQ(loads, 0);
}

// --- Pictures -----------------------------------------------------------------------------------

TEST_F(ClientTest, LoadingReportsEveryPictureAndNamesThem) {
    const auto resources = fx.UseOwnResources();
    // Only the first bill gets a built-in front picture, so the second one shows what happens when
    // there is none.
    platform::WritePng(resources / "Textures/Bills/1_Anverso.png", picturefiles::Solid(2, 2));
    auto local = storesamples::Note(
        1, "", "local", true,
        {storesamples::Still(11, "hilo.v2.png"), storesamples::Gif(12, "ventana.gif")});
    // Names are cut at the first dot, not the last, so "reverso.v2.jpg" becomes "reverso". A name
    // without a dot is kept whole.
    local->urlImgBack = "reverso.v2.jpg";
    local->urlImgUv = "sin_extension";
    auto remote =
        storesamples::Note(2, "", "remoto", false, {storesamples::Still(21, "marca.png")});
    // A texture name that is already set wins over the one the picture's address would give, so
    // "marca" must not replace it.
    remote->elements[0]->textureName = "marca_guardada";
    fx.WriteStore(samples::Doc("", {local, remote}));
    CountCalls();
    Store().LoadData();

    // Three for each bill plus its elements, 5 and 4, which makes 9. The missing front of the
    // second bill is still reported, so a listener that counts pictures reaches the full number.
    EXPECT_EQ(reports, 3 + 2 + 3 + 1);
    const Save& data = *Store().Data;
    ASSERT_NE(data.bills[0]->frontTexture, nullptr);
    EXPECT_EQ(data.bills[0]->frontTexture->name, "Textures/Bills/1_Anverso");
    EXPECT_EQ(data.bills[0]->backTextureName, "reverso");
    EXPECT_EQ(data.bills[0]->uvTextureName, "sin_extension");
    EXPECT_EQ(data.bills[0]->elements[0]->textureName, "hilo");
    EXPECT_EQ(data.bills[0]->elements[1]->gifPath, "AnimatedElements/ventana.gif");
    // A bill whose front has no built-in picture still counts; its file pictures keep names.
    EXPECT_EQ(data.bills[1]->frontTexture, nullptr);
    EXPECT_EQ(data.bills[1]->backTextureName, "2_Reverso");
    EXPECT_EQ(data.bills[1]->elements[0]->textureName, "marca_guardada");
}

TEST_F(ClientTest, AnimatedPicturesStayInsideTheContentFolder) {
    CountCalls();
    struct Case {
        const char* url;
        const char* gifPath;
    };
    // Subfolders are allowed, but an absolute path or one that climbs out gives an empty path.
    // "20G/../../ventana.gif" goes down one folder and up two, so it ends above the content folder
    // even though it begins inside.
    const Case cases[] = {{"ventana.gif", "AnimatedElements/ventana.gif"},
                          {"20G/ventana.gif", "AnimatedElements/20G/ventana.gif"},
                          {"/etc/ventana.gif", ""},
                          {"../ventana.gif", ""},
                          {"20G/../../ventana.gif", ""},
                          {"..", ""}};
    for (const Case& c : cases) {
        const int before = reports;
        Element element;
        element.urlMultimedia = c.url;
        element.isGif = true;
        Client().LoadGif(element, true);
        EXPECT_EQ(element.gifPath, c.gifPath) << c.url;
        // A refused picture is reported once as well, just like an accepted one.
        EXPECT_EQ(reports, before + 1) << c.url;
    }
}

// --- Leaving the scene ---------------------------------------------------------------------------

TEST_F(ClientTest, LeavingTheSceneEndsEveryRequestAndItsHandling) {
    fx.AddScene("A", [](platform::Scene&) {});
    fx.AddScene("B", [](platform::Scene&) {});
    fx.UseShippedCatalogue(Text(Shipped()));
    // The answers are held back for two frames so that each request is still under way when the
    // scene changes. The prefix answer serves the true-or-false questions, while the addresses
    // that return a catalogue get bodies of their own.
    fx.Web().AnswerPrefix(host, ScriptedAnswer::Ok("true").After(2));
    fx.Web().Answer(Url("/getActiveBills"), ScriptedAnswer::Ok(BillsArray(Shipped())).After(2));
    fx.Web().Answer(Url("/getBillsByUpdateDateGreaterThanEqual/1700000000000"),
                    ScriptedAnswer::Ok(newBill).After(2));
    fx.Web().Answer(fx.ShippedUrl(), ScriptedAnswer::Ok(Text(Shipped())).After(2));

    struct Case {
        const char* name;
        bool stored;
        std::function<void(NetworkController&)> ask;
    };
    const Case cases[] = {
        {"version", false, [](auto& c) { c.IsVersionCompatible(); }},
        {"whole catalogue", false, [](auto& c) { c.CreateDataBase(); }},
        {"new data", true, [](auto& c) { c.AreNewData("1700000000000"); }},
        {"changes", true, [](auto& c) { c.GetNewData("1700000000000"); }},
        {"shipped merge", true, [](auto& c) { c.LoadLocalJSON(); }},
    };
    for (const Case& c : cases) {
        // Each case begins without a stored file, and only those that need one write it again
        // below.
        Store().DeleteDBJson();
        fx.ShowScene("A");
        if (c.stored) {
            fx.WriteStore(Stored());
            Store().LoadData();
        }
        CountCalls();
        // The counter runs on across the cases, so each compares with its own starting value.
        const int loadsBefore = loads;
        c.ask(Client());
        const std::size_t asked = Requested().size();
        fx.ShowScene("B");
        // Five frames are more than the two an answer takes, so a request that outlived its scene
        // would have been answered and handled by now.
        fx.RunFrames(5);
        EXPECT_EQ(fx.Web().PendingCount(), 0u) << c.name;
        // At most the shipped catalogue's date was asked for as the client started, no more.
        for (std::size_t i = asked; i < Requested().size(); ++i) {
            EXPECT_EQ(Requested()[i], fx.ShippedUrl()) << c.name;
        }
        EXPECT_EQ(loads, loadsBefore) << c.name;
        EXPECT_TRUE(versions.empty()) << c.name;
        // For the first two cases this means that no file was created; for the others the file
        // must also keep its exact text, with nothing merged into it.
        EXPECT_EQ(fx.StoreExists(), c.stored) << c.name;
        if (c.stored) {
            EXPECT_EQ(fx.ReadStore(), Text(Stored())) << c.name;
        }
    }
    EXPECT_TRUE(fx.App().Errors().empty()) << fx.App().Errors().front();
}

} // namespace
