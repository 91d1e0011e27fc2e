// The service as a program: its own start-up options, a catalogue edited while it runs, how it
// ends, and the certificates it is tested with.
#include "CatalogueFixture.h"
#include "TestClient.h"
#include "catalogue-service/CatalogueReplies.h"
#include "catalogue-service/ServiceProcess.h"
#include "support/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace catalogue_service {
namespace {

using std::chrono::seconds;

// Each test starts its own service on its own folder, so it is free to edit the catalogue or end
// the process. The folder is a member of the fixture and so outlives the services, which are
// locals of the test bodies.
class ServiceRunTest : public testing::Test {
protected:
    // Leaves the certificate and key at the defaults of Options; tests about certificates replace
    // them afterwards. A second call writes the same catalogue.json again.
    ServiceProcess::Options OptionsFor(std::string_view catalogueText) {
        ServiceProcess::Options options;
        options.catalogue = folder.Write("catalogue.json", catalogueText);
        return options;
    }

    static httplib::Result Get(const ServiceProcess& service, const std::string& path) {
        return TrustingClient(service.Port())->Get(("/Fajovia/" + path).c_str());
    }

    testsupport::TempDirectory folder;
};

TEST_F(ServiceRunTest, DefaultsToVersion40AndTakesFaultsFromTheCommandLine) {
    ServiceProcess::Options options = OptionsFor(testCatalogue);
    // The fault file is named but does not exist yet, so the rule from the command line has to
    // work without it.
    options.extraArguments = {"--fault", "getActiveBills=status:500", "--fault-file",
                              (folder / "faults").string()};
    ServiceProcess service(options);

    struct Case {
        std::string path;
        int status;
        std::string_view body;
    };
    // With no version options given, 40 is the lowest version accepted on both platforms. The last
    // row shows that the fault rule also replaces the body.
    const Case cases[] = {
        {"isCompatibleVersionAndroid/40", 200, "true"},
        {"isCompatibleVersionAndroid/39", 200, "false"},
        {"isCompatibleVersioniOS/40", 200, "true"},
        {"isCompatibleVersioniOS/39", 200, "false"},
        {"getActiveBills", 500, "fault: status 500"},
    };
    for (const Case& c : cases) {
        const auto result = Get(service, c.path);
        ASSERT_TRUE(result) << c.path << ": " << httplib::to_string(result.error());
        EXPECT_EQ(result->status, c.status) << c.path;
        EXPECT_EQ(result->body, c.body) << c.path;
    }

    // A rule in the file overrides the one from the command line for the same path, and does so
    // while the service runs.
    folder.Write("faults", "getActiveBills=none\n");
    const auto switchedOff = Get(service, "getActiveBills");
    ASSERT_TRUE(switchedOff) << httplib::to_string(switchedOff.error());
    EXPECT_EQ(switchedOff->status, 200);
}

TEST_F(ServiceRunTest, ServesTheCatalogueAsEditedWhileRunning) {
    ServiceProcess service(OptionsFor(testCatalogue));
    // This is the date of the newest bill in the test catalogue, so nothing is newer and the
    // answer is "false". The bill written below is dated 1700000000000, which turns the same
    // question to "true".
    const auto before = Get(service, "areNewData/1605161000000");
    ASSERT_TRUE(before) << httplib::to_string(before.error());
    EXPECT_EQ(before->body, "false");

    // The new text is a bare array where the service started with a document, so both forms must
    // also be accepted on a later read.
    folder.Write("catalogue.json",
                 R"([{"idBill": 200, "isActive": true, "updateDate": "1700000000000"}])");
    const auto newer = Get(service, "areNewData/1605161000000");
    ASSERT_TRUE(newer) << httplib::to_string(newer.error());
    EXPECT_EQ(newer->body, "true");
    const auto bills = Get(service, "getActiveBills");
    ASSERT_TRUE(bills) << httplib::to_string(bills.error());
    // The blanks of the file are gone: the service writes the parsed bills out again and does not
    // pass the file's text through.
    EXPECT_EQ(bills->body, R"([{"idBill":200,"isActive":true,"updateDate":"1700000000000"}])");
}

TEST_F(ServiceRunTest, BrokenOrMissingCatalogueAnswers500UntilMended) {
    ServiceProcess service(OptionsFor(testCatalogue));
    // The empty text stands for a missing file, which the loop produces by removing the catalogue.
    const std::string catalogueTexts[] = {"{\"bills\": [", ""};
    for (const std::string& broken : catalogueTexts) {
        if (broken.empty()) {
            std::filesystem::remove(folder / "catalogue.json");
        } else {
            folder.Write("catalogue.json", broken);
        }
        for (const std::string path :
             {"getActiveBills", "areNewData/0", "getBillsByUpdateDateGreaterThanEqual/0"}) {
            const auto result = Get(service, path);
            ASSERT_TRUE(result) << path << ": " << httplib::to_string(result.error());
            EXPECT_EQ(result->status, 500) << path;
            // A broken and a missing catalogue give the same message. The service must not go on
            // serving the last good bills, since that would hide the error.
            EXPECT_EQ(result->body, catalogueUnavailableMessage) << path;
        }
        const auto version = Get(service, "isCompatibleVersionAndroid/40");
        ASSERT_TRUE(version) << httplib::to_string(version.error());
        EXPECT_EQ(version->body, "true") << "the version question needs no catalogue";
    }

    // The service recovers on the next request, without a restart.
    folder.Write("catalogue.json", testCatalogue);
    const auto mended = Get(service, "getActiveBills");
    ASSERT_TRUE(mended) << httplib::to_string(mended.error());
    EXPECT_EQ(mended->status, 200);
}

TEST_F(ServiceRunTest, StopsCleanlyOnSigterm) {
    ServiceProcess service(OptionsFor(testCatalogue));
    EXPECT_EQ(service.Stop(), 0);
}

// The client gives up after a second, but the service may still be holding the request. Stopping
// must therefore interrupt a hanging answer and still end with 0, instead of waiting for it.
TEST_F(ServiceRunTest, StopsCleanlyOnSigtermWhileAnAnswerHangs) {
    ServiceProcess::Options options = OptionsFor(testCatalogue);
    options.extraArguments = {"--fault", "areNewData=hang"};
    ServiceProcess service(options);
    auto client = TrustingClient(service.Port());
    client->set_read_timeout(1);
    EXPECT_FALSE(client->Get("/Fajovia/areNewData/0"));
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(ServiceRunTest, EndsByItselfAfterItsRunTime) {
    ServiceProcess::Options options = OptionsFor(testCatalogue);
    options.maxRunTime = seconds(1);
    ServiceProcess service(options);
    // The service is told to run for one second; the sixty are only an upper limit for slow
    // machines.
    EXPECT_EQ(service.WaitForExit(seconds(60)), 0);
}

// A start that fails has to surface as an exception from the constructor, so that no test goes on
// with a service that is not there.
TEST_F(ServiceRunTest, DoesNotStartWithoutAUsableCertificateOrWithBadOptions) {
    ServiceProcess::Options noKey = OptionsFor(testCatalogue);
    noKey.key = folder / "missing.key";
    ServiceProcess::Options wrongKey = OptionsFor(testCatalogue);
    // This key exists and can be read, but it belongs to another certificate than the default one,
    // so the pair does not match.
    wrongKey.key = ServiceProcess::TestCertDir() / "untrusted.key";
    ServiceProcess::Options badFault = OptionsFor(testCatalogue);
    badFault.extraArguments = {"--fault", "areNewData=explode"};
    for (const ServiceProcess::Options& options : {noKey, wrongKey, badFault}) {
        // The braces matter: ServiceProcess(options) as a statement would declare a new variable
        // called options instead of starting a service with these.
        EXPECT_THROW(ServiceProcess{options}, std::runtime_error);
    }
}

// The service starts with each of these pairs, and it is the client that accepts or refuses them.
// This guards the other tests too, as a client that trusted anything would pass them all.
TEST_F(ServiceRunTest, TestCertificatesPassOrFailValidationAsNamed) {
    struct Case {
        std::string name;
        std::string host;
        bool trusted;
    };
    // The server certificate has to hold for the address and for the name "localhost", so both are
    // tried.
    const Case cases[] = {
        {"server", "127.0.0.1", true},
        {"server", "localhost", true},
        {"untrusted", "127.0.0.1", false},
        {"wrong-host", "127.0.0.1", false},
    };
    for (const Case& c : cases) {
        ServiceProcess::Options options = OptionsFor(testCatalogue);
        options.certificate = ServiceProcess::TestCertDir() / (c.name + ".crt");
        options.key = ServiceProcess::TestCertDir() / (c.name + ".key");
        ServiceProcess service(options);
        const auto result =
            TrustingClient(service.Port(), c.host)->Get("/Fajovia/isCompatibleVersionAndroid/40");
        if (c.trusted) {
            ASSERT_TRUE(result) << c.name << ": " << httplib::to_string(result.error());
            EXPECT_EQ(result->body, "true");
        } else {
            EXPECT_FALSE(result) << c.name << " was trusted";
            // Asks for the verification error in particular, because a service that was not
            // running would also give a failed result.
            EXPECT_EQ(result.error(), httplib::Error::SSLServerVerification) << c.name;
        }
    }
}

} // namespace
} // namespace catalogue_service
