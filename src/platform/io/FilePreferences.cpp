/*
 * Keeps preferences in memory and mirrors them to one JSON document. The constructor loads the
 * file once, and from then on the getters answer from values_ without touching the disk. Each
 * setter copies the whole map, changes the copy and passes it to Replace, which writes the full
 * document first and then makes the copy current. Failures to read or write the file are caught
 * and logged here, so a caller sees them only as missing or unsaved values.
 */
#include "platform/io/FilePreferences.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {
namespace {

constexpr const char* fileName = "preferences.json";
// Marks the file as ours, so that a stray JSON file is not taken for preferences.
constexpr const char* formatKey = "fajoviaPreferences";
constexpr int formatVersion = 1;

} // namespace

std::string PreferencesToJson(const PreferenceValues& values) {
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        // An int becomes a JSON number and a string a JSON text; PreferencesFromJson picks the
        // type back from that alone.
        std::visit([&, &key = key](const auto& v) { stored[key] = v; }, value);
    }
    const nlohmann::json document = {{formatKey, formatVersion}, {"values", stored}};
    try {
        // dump throws for a string that is not valid UTF-8. Replace catches the resulting
        // runtime_error, so such a value is held in memory only.
        return document.dump();
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("cannot store preferences: ") + error.what());
    }
}

PreferenceValues PreferencesFromJson(std::string_view text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("not valid JSON (") + error.what() + ")");
    }
    const auto format = document.is_object() ? document.find(formatKey) : document.end();
    // The order of the tests matters: format is dereferenced only once it points at a member, and
    // operator[] runs only when "values" exists, because on a non-const document it would insert a
    // missing key.
    if (!document.is_object() || format == document.end() || !format->is_number_integer() ||
        !document.contains("values") || !document["values"].is_object()) {
        throw std::runtime_error("not a preferences file of this app");
    }
    // A newer app may have written it: what this one understands still counts.
    if (*format != formatVersion) {
        LogError("stored preferences of format " + format->dump() + ", not " +
                 std::to_string(formatVersion) + ": reading the values this version understands");
    }
    PreferenceValues values;
    for (const auto& [key, value] : document["values"].items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                   value <= std::numeric_limits<int>::max()) {
            values.emplace(key, value.get<int>());
        } else {
            // One bad value costs only itself.
            LogError("stored preference \"" + key + "\" dropped: " + value.dump() +
                     " is neither an integer nor a text");
        }
    }
    return values;
}

FilePreferences::FilePreferences(std::filesystem::path folder)
    : path_(std::move(folder) / fileName) {
    if (!FileExists(path_)) {
        return;
    }
    try {
        values_ = MemoryPreferences(PreferencesFromJson(ReadTextFile(path_)));
    } catch (const std::exception& error) {
        // The file must leave its place, or the next changed value would overwrite it. The suffix
        // is appended to the full name, and a .broken file from an earlier start is replaced. The
        // error_code form of rename keeps a failed move from throwing out of the constructor.
        std::filesystem::path broken = path_;
        broken += ".broken";
        std::error_code renameError;
        std::filesystem::rename(path_, broken, renameError);
        LogError("stored preferences " + path_.string() + " unreadable: " + error.what() +
                 "; starting without them" +
                 (renameError ? " (could not keep the file aside: " + renameError.message() + ")"
                              : ", the file is kept as " + broken.string()));
    }
}

int FilePreferences::GetInt(std::string_view key, int defaultValue) const {
    return values_.GetInt(key, defaultValue);
}

std::string FilePreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return values_.GetString(key, defaultValue);
}

bool FilePreferences::HasKey(std::string_view key) const {
    return values_.HasKey(key);
}

void FilePreferences::SetInt(std::string_view key, int value) {
    PreferenceValues changed = values_.Values();
    changed.insert_or_assign(std::string(key), value);
    Replace(std::move(changed));
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    PreferenceValues changed = values_.Values();
    changed.insert_or_assign(std::string(key), std::string(value));
    Replace(std::move(changed));
}

void FilePreferences::DeleteKey(std::string_view key) {
    PreferenceValues changed = values_.Values();
    if (const auto found = changed.find(key); found != changed.end()) {
        changed.erase(found);
    }
    Replace(std::move(changed));
}

// A value that cannot be stored (a full disk, a read-only folder, a folder in the file's place)
// still holds for this session: a first start must get past the terms whatever the disk does.
void FilePreferences::Replace(PreferenceValues values) {
    // Setting a key to the value it has, or deleting an absent key, ends here without a disk
    // write.
    if (values == values_.Values()) {
        return;
    }
    try {
        // The whole map is written each time, so a value whose write failed earlier reaches the
        // disk with the next change that succeeds.
        WriteFileDurably(path_, PreferencesToJson(values));
    } catch (const std::exception& error) {
        LogError(std::string("preferences not stored, the new value holds for this session "
                             "only: ") +
                 error.what());
    }
    values_ = MemoryPreferences(std::move(values));
}

} // namespace platform
