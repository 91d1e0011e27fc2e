// A scratch folder for one test, removed with everything in it when the object goes away.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path Path(std::string_view name) const { return root / name; }

    // Writes the file whole and renames it into place, as an editor would, so that a service
    // reading it never sees half of it.
    std::filesystem::path Write(std::string_view name, std::string_view text) const;
    void Remove(std::string_view name) const;

private:
    std::filesystem::path root;
};
