// The service answering over real HTTPS: one service for the suite, faults switched through its
// control file.
#include "CatalogueFixture.h"
#include "TestClient.h"
#include "catalogue-service/CatalogueReplies.h"
#include "catalogue-service/ServiceProcess.h"
#include "support/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace catalogue_service {
namespace {

using testing::ElementsAreArray;

// Collects the ids in the order of the reply, so a comparison with ElementsAreArray checks the
// order as well as the content. A body that is not JSON, or a bill without a numeric idBill,
// throws and so fails the calling test.
std::vector<int> BillIds(const std::string& body) {
    std::vector<int> ids;
    for (const auto& bill : nlohmann::json::parse(body)) {
        ids.push_back(bill.at("idBill").get<int>());
    }
    return ids;
}

// One service process and one folder serve all tests of the suite, which steer the service only
// through the fault file. A test must leave catalogue.json as it is, because the others compare
// against it; a test that needs another catalogue belongs with those that start their own service.
class CatalogueServiceTest : public testing::Test {
protected:
    // The folder comes first because the catalogue and the fault path handed to the service lie in
    // it. The fault file itself does not exist yet, so the service has to start, and answer
    // normally, without one.
    static void SetUpTestSuite() {
        folder = std::make_unique<testsupport::TempDirectory>();
        ServiceProcess::Options options;
        options.catalogue = folder->Write("catalogue.json", testCatalogue);
        // The two minimum versions differ so that a mix-up of the platforms shows: 30 is accepted
        // for iOS although it is far below Android's 45.
        options.extraArguments = {"--min-version-android", "45",
                                  "--min-version-ios",     "30",
                                  "--fault-file",          (*folder / "faults").string()};
        service = std::make_unique<ServiceProcess>(options);
    }
    // The service goes before the folder, since it reads its catalogue and faults from there.
    static void TearDownTestSuite() {
        service.reset();
        folder.reset();
    }
    // Faults must not leak into the next test of the shared service. Removing a file that is not
    // there is no error, so tests that set no fault need nothing special.
    void TearDown() override { std::filesystem::remove(*folder / "faults"); }

    // Replaces the rules as a whole instead of adding to them, and empty text clears them. The
    // tests send their next request at once, so they rely on the service noticing the change
    // without a restart or a wait.
    static void SetFaults(std::string_view rules) { folder->Write("faults", rules); }

    // Makes a new client for each call, so no connection or time-out carries over from an earlier
    // one. The path is appended as given, and callers write special characters percent-encoded. A
    // failed exchange gives a Result without a response, which has to be tested before status or
    // body is read.
    static httplib::Result Get(const std::string& path, int readTimeoutSeconds = 30) {
        auto client = TrustingClient(service->Port());
        client->set_read_timeout(readTimeoutSeconds);
        return client->Get(("/Fajovia/" + path).c_str());
    }

    // Declared before the service so that, even without the explicit tear-down, it would be
    // destroyed after it.
    static inline std::unique_ptr<testsupport::TempDirectory> folder;
    static inline std::unique_ptr<ServiceProcess> service;
};

// The minimum version is inclusive: with 45 set for Android, 45 and 46 give "true" and 44 gives
// "false". Being too old is a normal answer with status 200; only a question that cannot be
// understood gets 400.
TEST_F(CatalogueServiceTest, AnswersTheVersionQuestionPerPlatform) {
    struct Case {
        std::string path;
        int status;
        std::string_view body;
    };
    // The refused rows cover an unknown platform, a platform in the wrong case, text and a
    // negative number as version, a missing number with and without the slash, and one path
    // segment too many. The last row decodes to "<b>" in the platform's place; comparing the whole
    // body with the fixed message shows that none of it comes back.
    const Case cases[] = {
        {"isCompatibleVersionAndroid/45", 200, "true"},
        {"isCompatibleVersionAndroid/46", 200, "true"},
        {"isCompatibleVersionAndroid/44", 200, "false"},
        {"isCompatibleVersioniOS/30", 200, "true"},
        {"isCompatibleVersioniOS/29", 200, "false"},
        {"isCompatibleVersionWindows/50", 400, badVersionMessage},
        {"isCompatibleVersionandroid/50", 400, badVersionMessage},
        {"isCompatibleVersionAndroid/abc", 400, badVersionMessage},
        {"isCompatibleVersionAndroid/-1", 400, badVersionMessage},
        {"isCompatibleVersionAndroid/", 400, badVersionMessage},
        {"isCompatibleVersionAndroid", 400, badVersionMessage},
        {"isCompatibleVersionAndroid/45/1", 400, badVersionMessage},
        {"isCompatibleVersion%3Cb%3E/1", 400, badVersionMessage},
    };
    for (const Case& c : cases) {
        const auto result = Get(c.path);
        // Has to stop the test, because the lines below dereference the result. The later checks
        // use EXPECT, so one wrong row does not hide the others.
        ASSERT_TRUE(result) << c.path << ": " << httplib::to_string(result.error());
        EXPECT_EQ(result->status, c.status) << c.path;
        EXPECT_EQ(result->body, c.body) << c.path;
        EXPECT_EQ(result->get_header_value("Content-Type"), textType) << c.path;
    }
}

TEST_F(CatalogueServiceTest, ActiveBillsAreTheActiveOnesAsTheCatalogueHasThem) {
    const auto result = Get("getActiveBills");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Content-Type"), jsonType);
    // Bill 50 is missing here on purpose: it is in the catalogue, as the test of changed bills
    // shows, but not active.
    EXPECT_THAT(BillIds(result->body), ElementsAreArray({20, 100}));
    // Compares one whole object, not just its id, so a field that the service dropped, added or
    // converted would fail the test.
    const auto catalogueBills = nlohmann::json::parse(testCatalogue).at("bills");
    EXPECT_EQ(nlohmann::json::parse(result->body).at(0), catalogueBills.at(0));
}

// The bound is inclusive and activity plays no part, so the inactive bill 50 is listed too. This
// lets a client learn that a bill has been withdrawn.
TEST_F(CatalogueServiceTest, ChangedBillsAreThoseOfTheDateOrLaterActiveOrNot) {
    struct Case {
        std::string date;
        std::vector<int> ids;
    };
    // The rows sit on the edges of the update dates. Asking with 1605160800000 still lists bill
    // 20, and one more drops it; 1605161000000 still lists 100, and one more leaves an empty list,
    // which must still parse as JSON. "%20" is a blank before or after the digits and is
    // tolerated, and -1 is a valid date earlier than all bills.
    const Case cases[] = {
        {"0", {20, 50, 100}},
        {"1605160800000", {20, 50, 100}},
        {"1605160800001", {50, 100}},
        {"%201605160900000", {50, 100}},
        {"1605160900000%20", {50, 100}},
        {"1605161000000", {100}},
        {"1605161000001", {}},
        {"-1", {20, 50, 100}},
    };
    for (const Case& c : cases) {
        const auto result = Get("getBillsByUpdateDateGreaterThanEqual/" + c.date);
        ASSERT_TRUE(result) << c.date << ": " << httplib::to_string(result.error());
        EXPECT_EQ(result->status, 200) << c.date;
        EXPECT_EQ(result->get_header_value("Content-Type"), jsonType) << c.date;
        EXPECT_THAT(BillIds(result->body), ElementsAreArray(c.ids)) << c.date;
    }
}

// Here the comparison is strict, unlike in the list of changed bills. For 1605161000000, the date
// of the newest bill, the answer is "false", while the list for the same date still contains bill
// 100. A client that asks with the newest date it holds is therefore not told to load again.
TEST_F(CatalogueServiceTest, NewDataMeansABillChangedAfterTheDate) {
    struct Case {
        std::string date;
        std::string_view body;
    };
    const Case cases[] = {
        {"0", "true"},
        {"%201605160999999", "true"},
        {"1605161000000", "false"},
        {"1605161000001", "false"},
    };
    for (const Case& c : cases) {
        const auto result = Get("areNewData/" + c.date);
        ASSERT_TRUE(result) << c.date << ": " << httplib::to_string(result.error());
        EXPECT_EQ(result->status, 200) << c.date;
        EXPECT_EQ(result->body, c.body) << c.date;
    }
}

TEST_F(CatalogueServiceTest, BadDatesGetAFixedMessageThatDoesNotRepeatThem) {
    // Some rows only turn bad once decoded: "%20" is a lone blank and "1%0A2" has a line break
    // between its digits. The row of twenty nines consists of digits only but exceeds a 64-bit
    // integer, so overflow must be refused and not wrapped or clamped.
    const std::string dates[] = {
        "",
        "abc",
        "12x3",
        "1.5",
        "%20",
        "1%0A2",
        "99999999999999999999",
        "%3Cscript%3Ealert(1)%3C%2Fscript%3E",
    };
    // Both paths that take a date must refuse the same texts with the same message, so each text
    // is sent to each of them.
    for (const std::string path : {"areNewData/", "getBillsByUpdateDateGreaterThanEqual/"}) {
        for (const std::string& date : dates) {
            const auto result = Get(path + date);
            ASSERT_TRUE(result) << path << date << ": " << httplib::to_string(result.error());
            EXPECT_EQ(result->status, 400) << path << date;
            EXPECT_EQ(result->body, badDateMessage) << path << date;
            EXPECT_EQ(result->get_header_value("Content-Type"), textType) << path << date;
        }
    }
}

// The pages the app opens for the previous families and the withdrawn notes, at the addresses
// the build points it to, as short Spanish pages.
TEST_F(CatalogueServiceTest, ServesTheAppsTwoWebPages) {
    const std::pair<const char*, const char*> pages[] = {
        {"/familias-anteriores", "Familias anteriores de billetes"},
        {"/billetes-retirados", "Billetes retirados de la circulación"}};
    for (const auto& [path, title] : pages) {
        // These pages lie outside the /Fajovia/ prefix that Get() puts in front, so the client is
        // used directly with the full path.
        auto client = TrustingClient(service->Port());
        const auto result = client->Get(path);
        ASSERT_TRUE(result) << path << ": " << httplib::to_string(result.error());
        EXPECT_EQ(result->status, 200) << path;
        EXPECT_EQ(result->get_header_value("Content-Type"), "text/html; charset=utf-8") << path;
        EXPECT_THAT(result->body, testing::HasSubstr("<html lang=\"es\">")) << path;
        EXPECT_THAT(result->body, testing::HasSubstr(std::string("<h1>") + title + "</h1>"))
            << path;
    }
}

TEST_F(CatalogueServiceTest, UnknownPathsAreNotFoundWithoutEcho) {
    const auto result = Get("%3Cscript%3E");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 404);
    // The bare word occurs in both the encoded and the decoded form of the path, so an echo of
    // either would be caught.
    EXPECT_THAT(result->body, testing::Not(testing::HasSubstr("script")));
}

// The X-Fault header names the kind of fault, which tells a status that was asked for from a real
// failure of the service. With no wildcard rule set, the other paths must stay unaffected.
TEST_F(CatalogueServiceTest, StatusFaultAnswersWithThatStatusOnItsPathOnly) {
    SetFaults("areNewData=status:503\n");
    const auto faulty = Get("areNewData/0");
    ASSERT_TRUE(faulty) << httplib::to_string(faulty.error());
    EXPECT_EQ(faulty->status, 503);
    EXPECT_EQ(faulty->get_header_value("X-Fault"), "status");
    const auto other = Get("getActiveBills");
    ASSERT_TRUE(other) << httplib::to_string(other.error());
    EXPECT_EQ(other->status, 200);
}

// The status stays 200, so a client can notice this fault only by reading the body. What counts as
// unreadable depends on the path: a flag becomes a word that is neither "true" nor "false", and a
// list begins like an array but is not valid JSON.
TEST_F(CatalogueServiceTest, MalformedFaultGivesABodyThatCannotBeRead) {
    SetFaults("*=malformed\n");
    const std::string flagPaths[] = {"isCompatibleVersionAndroid/45", "areNewData/0"};
    for (const std::string& path : flagPaths) {
        const auto result = Get(path);
        ASSERT_TRUE(result) << path << ": " << httplib::to_string(result.error());
        EXPECT_EQ(result->status, 200) << path;
        EXPECT_EQ(result->body, "maybe") << path;
    }
    const std::string listPaths[] = {"getActiveBills", "getBillsByUpdateDateGreaterThanEqual/0"};
    for (const std::string& path : listPaths) {
        const auto result = Get(path);
        ASSERT_TRUE(result) << path << ": " << httplib::to_string(result.error());
        EXPECT_EQ(result->status, 200) << path;
        EXPECT_TRUE(result->body.starts_with("[")) << path;
        // accept() reports whether the text parses without throwing, which suits a body that is
        // meant to be broken.
        EXPECT_FALSE(nlohmann::json::accept(result->body)) << path;
    }
}

TEST_F(CatalogueServiceTest, BodyFaultAnswersTheFilesBytesAsTheyAre) {
    // The length 5 is given because the literal contains a zero byte, at which a plain conversion
    // would stop after two characters. 0xFF never occurs in valid UTF-8, and the blanks bring the
    // body to 5 + 100000 + 1 = 100006 bytes, so any re-encoding, cutting at zero or size limit
    // below that would show.
    const std::string crafted = std::string("[\xff\0\"x", 5) + std::string(100000, ' ') + "]";
    const std::filesystem::path file = folder->Write("crafted.json", crafted);
    // The second rule names a file that is never written. The rule itself is well formed, so the
    // failure appears as a 500 when the path is asked for.
    SetFaults("areNewData=body:" + file.string() +
              "\ngetActiveBills=body:" + (*folder / "missing").string() + "\n");
    const auto answered = Get("areNewData/0");
    ASSERT_TRUE(answered) << httplib::to_string(answered.error());
    EXPECT_EQ(answered->status, 200);
    EXPECT_EQ(answered->body, crafted);
    const auto missing = Get("getActiveBills");
    ASSERT_TRUE(missing) << httplib::to_string(missing.error());
    EXPECT_EQ(missing->status, 500);
}

// The delay is in milliseconds. The test does not measure time, which would make it depend on the
// machine's load; the header proves that the rule was applied, and the body that the answer is
// otherwise the usual one.
TEST_F(CatalogueServiceTest, DelayFaultStillAnswersNormally) {
    SetFaults("getActiveBills=delay:200\n");
    const auto result = Get("getActiveBills");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("X-Fault"), "delay");
    EXPECT_THAT(BillIds(result->body), ElementsAreArray({20, 100}));
}

TEST_F(CatalogueServiceTest, CloseFaultCutsTheBodyShortAndTheServiceGoesOn) {
    SetFaults("getActiveBills=close\nareNewData=close\n");
    for (const std::string path : {"getActiveBills", "areNewData/0"}) {
        const auto result = Get(path);
        EXPECT_FALSE(result) << path << " was answered whole";
        // A read error means that the connection was made and then broke off during the answer. A
        // service that had died would give a connection error instead.
        EXPECT_EQ(result.error(), httplib::Error::Read) << path;
    }
    // Clears both rules, so that the following request shows the same process still answering in
    // full.
    SetFaults("");
    const auto after = Get("getActiveBills");
    ASSERT_TRUE(after) << httplib::to_string(after.error());
    EXPECT_EQ(after->status, 200);
}

TEST_F(CatalogueServiceTest, HangFaultOutlastsTheClientsTimeOut) {
    SetFaults("areNewData=hang\n");
    // One second keeps the test short; with the default it would wait thirty.
    const auto result = Get("areNewData/0", 1);
    EXPECT_FALSE(result) << "a hanging path answered";
    EXPECT_EQ(result.error(), httplib::Error::Read);
    // Sent right after the client gave up, when the hanging request may still occupy the service,
    // so one stuck answer must not block the others.
    const auto other = Get("isCompatibleVersionAndroid/45");
    ASSERT_TRUE(other) << httplib::to_string(other.error());
    EXPECT_EQ(other->body, "true");
}

// "none" is a rule in its own right: it exempts a path from the wildcard, which a path without any
// rule would fall under.
TEST_F(CatalogueServiceTest, PathRuleWinsOverWildcard) {
    SetFaults("*=status:502\nareNewData=none\n");
    struct Case {
        std::string path;
        int status;
    };
    const Case cases[] = {{"getActiveBills", 502},
                          {"isCompatibleVersioniOS/30", 502},
                          {"getBillsByUpdateDateGreaterThanEqual/0", 502},
                          {"areNewData/0", 200}};
    for (const Case& c : cases) {
        const auto result = Get(c.path);
        ASSERT_TRUE(result) << c.path << ": " << httplib::to_string(result.error());
        EXPECT_EQ(result->status, c.status) << c.path;
    }
}

// The good line stands between a line without "=" and one with an unknown kind, so reading must
// neither stop at the first error nor discard what was read before the last. A path whose only
// rule is bad answers normally.
TEST_F(CatalogueServiceTest, BadFaultLinesAreSkippedAndTheRestApply) {
    SetFaults("nonsense\ngetActiveBills=status:418\nareNewData=explode\n");
    const auto faulty = Get("getActiveBills");
    ASSERT_TRUE(faulty) << httplib::to_string(faulty.error());
    EXPECT_EQ(faulty->status, 418);
    const auto normal = Get("areNewData/0");
    ASSERT_TRUE(normal) << httplib::to_string(normal.error());
    EXPECT_EQ(normal->body, "true");
}

} // namespace
} // namespace catalogue_service
