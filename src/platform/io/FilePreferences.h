// The real stored preferences: one JSON file, preferences.json in a folder (normally the
// persistent data directory), written durably whenever a value changes. A value that cannot be
// written holds in memory for the session (one error line says so).
#pragma once

#include "platform/io/MemoryPreferences.h"

#include <filesystem>

namespace platform {

class FilePreferences final : public Preferences {
public:
    // Reads the file when there is one. A torn or foreign file reads as no preferences: it is
    // moved aside as preferences.json.broken and one error line says so.
    explicit FilePreferences(std::filesystem::path folder);

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

    const std::filesystem::path& FilePath() const { return path_; }

private:
    void Replace(PreferenceValues values);

    std::filesystem::path path_;
    MemoryPreferences values_;
};

// The file's text for `values`, and back. The reading throws std::runtime_error for anything that
// is not a preferences file of this app; a value that is neither an integer nor a text is dropped
// alone, with one error line, and a newer format is read for what this version understands.
std::string PreferencesToJson(const PreferenceValues& values);
PreferenceValues PreferencesFromJson(std::string_view text);

} // namespace platform
