// Opens an address given by a control (a web page, the store, another app) through the device.
#pragma once

#include "platform/core/Component.h"

#include <string>

class OpenUrl : public platform::Component {
public:
    void Open(const std::string& url);
};
