/*
 * Looks up and changes preferences in one map whose values carry their own type. A getter gives
 * the default both for an absent key and for a value of the other type, while the setters replace
 * a value whatever its type was.
 */
#include "platform/io/MemoryPreferences.h"

namespace platform {

int MemoryPreferences::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    // get_if gives null on a type mismatch instead of throwing, so GetInt on a stored text falls
    // back to the default.
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

std::string MemoryPreferences::GetString(std::string_view key,
                                         std::string_view defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::string(defaultValue);
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool MemoryPreferences::HasKey(std::string_view key) const {
    // True for either type, so a key can exist while GetInt still returns its default.
    return values_.contains(key);
}

void MemoryPreferences::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferences::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
}

} // namespace platform
