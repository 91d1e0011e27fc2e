// Stored preferences: small integers and texts by key that survive a restart. A value written
// with one type reads as the default through the other type.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    // A backend that stores on disk writes before returning; when that fails the new value
    // still holds for the session, the file keeps the old one and one error line says so.
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
};

} // namespace platform
