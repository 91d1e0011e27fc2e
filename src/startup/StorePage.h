// The address of the app's page in the store of the platform it runs on, from the settings.
#pragma once

#include "app/AppSettings.h"
#include "platform/device/RuntimePlatform.h"

#include <string>

// Android: the store app's own scheme with the package id; iOS: the iOS store's app-page prefix
// with the app id; any other platform: the Android store's web page of the package.
std::string StorePageUrl(platform::RuntimePlatform platform, const AppSettings& settings);
