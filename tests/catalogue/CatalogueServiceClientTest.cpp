// The web-service client with libcurl against the reference catalogue service over loopback
// HTTPS, trusting the test CA: the first and later starts, a failing service, certificates that
// must be refused, and bodies that must not be stored.
#include "StoreSamples.h"
#include "catalogue-service/ServiceProcess.h"
#include "catalogue/DataManager.h"
#include "catalogue/NetworkController.h"
#include "platform/io/CurlWebClient.h"
#include "support/AppFixture.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using catalogue_service::ServiceProcess;
using storesamples::ShapeOf;
using storesamples::Shipped;
using storesamples::Text;

constexpr auto settleLimit = std::chrono::seconds(20);

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// What a later start finds stored.
Save Stored() {
    Save save = storesamples::Web();
    save.update_date = "1700000000000";
    return save;
}

// The service's catalogue for a later start: the stored bills and a newer bill 4.
Save Newer() {
    Save save = storesamples::Web();
    save.bills.push_back(storesamples::Note(4, "1700000000500", "Billete de 200 pesos", true, {}));
    return save;
}

class ServiceClientTest : public testing::Test {
protected:
    ServiceClientTest() { fx.UseShippedCatalogue(Text(Shipped())); }

    // Starts the service on `catalogue` and points the app at it.
    void StartService(const Save& catalogue, std::vector<std::string> arguments = {},
                      const std::string& certificate = "server") {
        ServiceProcess::Options options;
        options.catalogue = folder.Write("service.json", Text(catalogue));
        options.certificate = ServiceProcess::TestCertDir() / (certificate + ".crt");
        options.key = ServiceProcess::TestCertDir() / (certificate + ".key");
        options.extraArguments = std::move(arguments);
        options.maxRunTime = std::chrono::seconds(60);
        service = std::make_unique<ServiceProcess>(options);

        DataManager::instance().service.hostUrl = service->BaseUrl();
        platform::WebSettings web;
        web.caFile = (ServiceProcess::TestCertDir() / "ca.crt").string();
        web.connectTimeout = std::chrono::milliseconds(2000);
        web.totalTimeout = std::chrono::milliseconds(5000);
        fx.UseCurlWebClient(web);
    }

    DataManager& Store() { return DataManager::instance(); }

    // The start-up screen's part: a supported version goes on with the download.
    void AskVersionThenDownload() {
        NetworkController& client = Store().Network();
        client.compareVersionsCallback.Add(platform::noOwner, [this](bool compatible) {
            versions.push_back(compatible);
            Store().DownloadData();
        });
        client.IsVersionCompatible();
    }

    // The service goes after the app, so that the client has closed its connections by then
    // and the service need not wait for them.
    testsupport::TempFolder folder;
    std::unique_ptr<ServiceProcess> service;
    testsupport::AppFixture fx;
    std::vector<bool> versions;
};

TEST_F(ServiceClientTest, FirstStartStoresTheServicesCatalogueMergedWithTheShippedOne) {
    StartService(storesamples::Web());
    AskVersionThenDownload();
    ASSERT_TRUE(fx.RunUntilSettled(settleLimit));
    EXPECT_EQ(versions, std::vector<bool>{true});
    EXPECT_TRUE(fx.App().HasLogLine("fecha JSON save db: 1605160800000"));
    const Save stored = fx.ReadStoredSave();
    EXPECT_EQ(ShapeOf(stored), storesamples::FirstStartMerged());
    EXPECT_EQ(stored.update_date, storesamples::shippedDate);
    ASSERT_NE(Store().Data, nullptr);
    EXPECT_EQ(ShapeOf(*Store().Data), storesamples::FirstStartMerged());
}

TEST_F(ServiceClientTest, LaterStartMergesTheNewerDataOfTheService) {
    StartService(Newer());
    fx.WriteStore(Stored());
    const std::int64_t before = NowMs();
    AskVersionThenDownload();
    ASSERT_TRUE(fx.RunUntilSettled(settleLimit));
    EXPECT_TRUE(fx.App().HasLogLine("fue online true, a actualizar!"));
    const Save stored = fx.ReadStoredSave();
    EXPECT_EQ(ShapeOf(stored), (storesamples::Shape{{"1 Billete de 20 (servicio)", {101, 103}},
                                                    {"3 Billete de 100 pesos", {301}},
                                                    {"4 Billete de 200 pesos", {}}}));
    EXPECT_GE(std::stoll(stored.update_date), before);
    EXPECT_LE(std::stoll(stored.update_date), NowMs());
}

TEST_F(ServiceClientTest, FailingWholeCatalogueStoresTheShippedOne) {
    StartService(storesamples::Web(), {"--fault", "getActiveBills=status:500"});
    AskVersionThenDownload();
    ASSERT_TRUE(fx.RunUntilSettled(settleLimit));
    EXPECT_TRUE(fx.App().HasLogLine("Local"));
    const Save stored = fx.ReadStoredSave();
    EXPECT_EQ(ShapeOf(stored), ShapeOf(Shipped()));
    EXPECT_EQ(stored.update_date, storesamples::shippedDate);
}

TEST_F(ServiceClientTest, EmptyChangesAnswerDatesTheStoreNow) {
    StartService(storesamples::Web());
    fx.WriteStore(Stored());
    Store().LoadData();
    const std::int64_t before = NowMs();
    Store().Network().GetNewData("1700000000000");
    ASSERT_TRUE(fx.RunUntilSettled(settleLimit));
    const Save stored = fx.ReadStoredSave();
    EXPECT_EQ(ShapeOf(stored), ShapeOf(Stored()));
    EXPECT_GE(std::stoll(stored.update_date), before);
    EXPECT_LE(std::stoll(stored.update_date), NowMs());
}

// Certificates the client must refuse: the version question fails and the app goes on as on a
// first start without the service.
class RefusedCertificateTest : public ServiceClientTest,
                               public testing::WithParamInterface<const char*> {};

TEST_P(RefusedCertificateTest, CountsAsNoNetworkAndGoesOn) {
    StartService(storesamples::Web(), {}, GetParam());
    AskVersionThenDownload();
    ASSERT_TRUE(fx.RunUntilSettled(settleLimit));
    EXPECT_TRUE(versions.empty());
    EXPECT_TRUE(fx.App().HasLogLine("Local"));
    EXPECT_EQ(ShapeOf(fx.ReadStoredSave()), ShapeOf(Shipped()));
}

INSTANTIATE_TEST_SUITE_P(Certificates, RefusedCertificateTest,
                         testing::Values("untrusted", "wrong-host"), [](const auto& info) {
                             return std::string(info.param) == "untrusted" ? "untrusted"
                                                                           : "wrongHost";
                         });

// Changes that do not arrive whole or do not read leave the stored file as it was.
struct BadChangesCase {
    const char* name;
    const char* fault;
    std::size_t errors;
};

void PrintTo(const BadChangesCase& c, std::ostream* out) {
    *out << c.name;
}

class BadChangesTest : public ServiceClientTest,
                       public testing::WithParamInterface<BadChangesCase> {};

TEST_P(BadChangesTest, StoreNothing) {
    StartService(Newer(), {"--fault", std::string("getBillsByUpdateDateGreaterThanEqual=") +
                                          GetParam().fault});
    fx.WriteStore(Stored());
    AskVersionThenDownload();
    ASSERT_TRUE(fx.RunUntilSettled(settleLimit));
    EXPECT_TRUE(fx.App().HasLogLine("fue online true, a actualizar!"));
    EXPECT_EQ(fx.ReadStore(), Text(Stored()));
    EXPECT_EQ(fx.App().Errors().size(), GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(Faults, BadChangesTest,
                         testing::Values(BadChangesCase{"truncated", "close", 0},
                                         BadChangesCase{"malformed", "malformed", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
