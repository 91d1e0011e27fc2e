/*
 * Holds the settings in force for the process and passes the catalogue store its share. Current
 * starts from the build's values, and ApplySettings replaces them as a whole, so a caller starts
 * from a full set, such as Defaults() with some fields changed.
 */
#include "app/AppSettings.h"

#include "BuildSettings.h"
#include "app/DataValuesBetweenScenes.h"
#include "catalogue/DataManager.h"

AppSettings AppSettings::Defaults() {
    AppSettings settings;
    settings.hostUrl = buildsettings::hostUrl;
    settings.storePackageId = buildsettings::storePackageId;
    settings.storeAppId = buildsettings::storeAppId;
    settings.storeIosPrefix = buildsettings::storeIosPrefix;
    settings.storeWebUrlPrefix = buildsettings::storeWebUrlPrefix;
    settings.previousFamiliesPageUrl = buildsettings::previousFamiliesPageUrl;
    settings.withdrawnBanknotesPageUrl = buildsettings::withdrawnBanknotesPageUrl;
    settings.caFile = buildsettings::caFile;
    return settings;
}

AppSettings& AppSettings::Current() {
    // Built on the first call only; later calls return the same object, so an assignment through
    // the reference is seen everywhere.
    static AppSettings settings = Defaults();
    return settings;
}

void ApplySettings(const AppSettings& settings) {
    AppSettings::Current() = settings;
    const DataValuesBetweenScenes& state = DataValuesBetweenScenes::instance();
    // A reference, so the lines below change the store's own settings. A later change to hostUrl
    // in Current() does not reach the store until ApplySettings runs again.
    ServiceSettings& service = DataManager::instance().service;
    service.hostUrl = settings.hostUrl;
    service.versionNumberAndroid = state.versionNumberAndroid;
    service.versionNumberiOS = state.versionNumberiOS;
}
