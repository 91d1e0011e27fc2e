#include "app/AppSettings.h"

#include "app/DataValuesBetweenScenes.h"
#include "app/ProgramOptions.h"
#include "catalogue/DataManager.h"
#include "catalogue/NetworkController.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(AppSettingsTest, TheCatalogueAsksTheServiceTheCommandLineNames) {
    testsupport::AppFixture fx;
    DataValuesBetweenScenes::instance().versionNumberiOS = 45;
    ApplySettings(ParseProgramOptions({"--host", "https://otro.test:9443"}).settings);
    EXPECT_EQ(AppSettings::Current().hostUrl, "https://otro.test:9443");

    DataManager::instance().Network().IsVersionCompatible();
    ASSERT_FALSE(fx.Web().RequestedUrls().empty());
    EXPECT_EQ(fx.Web().RequestedUrls().back(),
              "https://otro.test:9443/Fajovia/isCompatibleVersioniOS/45");
}

// The build's addresses all lead to the reference service on loopback, which serves the two
// pages too, so that a run with it opens no dead page.
TEST(AppSettingsTest, TheDefaultPagesAreThoseOfTheDefaultService) {
    const AppSettings settings = AppSettings::Defaults();
    EXPECT_EQ(settings.hostUrl, "https://127.0.0.1:8443");
    EXPECT_EQ(settings.previousFamiliesPageUrl, settings.hostUrl + "/familias-anteriores");
    EXPECT_EQ(settings.withdrawnBanknotesPageUrl, settings.hostUrl + "/billetes-retirados");
}

} // namespace
