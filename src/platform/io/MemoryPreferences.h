// Preferences kept in memory only: the test backend, and the values behind FilePreferences.
#pragma once

#include "platform/io/Preferences.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// Plain in-memory storage with no file access or locking. The map's std::less<> lets lookups take
// a string_view without building a std::string.
class MemoryPreferences final : public Preferences {
public:
    MemoryPreferences() = default;
    // Replaces the whole content at once, as FilePreferences does after loading and after each
    // change.
    explicit MemoryPreferences(PreferenceValues values) : values_(std::move(values)) {}

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

    // A reference to the live map, so FilePreferences copies it before making a change.
    const PreferenceValues& Values() const { return values_; }

private:
    PreferenceValues values_;
};

} // namespace platform
