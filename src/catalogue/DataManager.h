// The process-wide catalogue store: the catalogue in memory, its JSON file in the data
// directory, the banknote and element pictures for the screens, the version number reported to
// the web service, and the way to the web-service client of the loaded scene.
#pragma once

#include "catalogue/Save.h"
#include "catalogue/ServiceSettings.h"
#include "platform/core/CallbackList.h"

#include <memory>
#include <string>

class NetworkController;
namespace platform {
struct Texture;
}

class DataManager {
public:
    // The catalogue in memory: none until the stored file is first read.
    std::shared_ptr<Save> Data;
    // Called, in registration order, each time the stored file has been read into Data.
    platform::CallbackList<> jsonLoadedCallback;
    std::string dbPath;
    std::string imagesPathLocal = "Textures/Bills/";
    std::string imagesPath;
    // Handed over by the app at start-up.
    ServiceSettings service;

    // The one store, created with the paths of the data directory on first use.
    static DataManager& instance();
    // A fresh store for the data directory now set (tests start each case with one).
    static void ResetForTests();

    bool DBExists() const;
    // The client on the loaded scene's "ImagesDownloader" object, made when missing.
    NetworkController& Network();
    int GetVersionNumber() const;

    // A file that cannot be removed is one error line, not a failure.
    void DeleteDBJson();
    // Writes the document whole or not at all: a failed write throws and leaves the old file and
    // the stored "dateUpdated" as they were.
    void SaveJson(const Save& save);
    // Throws "Internal database doesn't exist" without a file and CatalogueError for a broken
    // one; Data and the callbacks are left alone then.
    void LoadPersistantJson();
    // Reads the file, then has every picture of the catalogue made ready (one report each).
    void LoadData();
    // SaveJson, then LoadData. When the file cannot be written the catalogue is used from memory
    // for this session instead (one error line says so), so the app goes on with it.
    void StoreAndLoad(const Save& save);
    // Loads the stored catalogue (or creates it from the web service) and asks for newer data. A
    // stored file that does not read, or that no merge could ever go into (a repeated key, an
    // update_date that is not a date), is kept as fajovia.json.broken and rebuilt as on a first
    // start.
    void DownloadData();

    // A banknote or element picture: built-in when isLocal (none when missing), else decoded
    // from the picture directory (a missing or unreadable file throws).
    std::shared_ptr<platform::Texture> LoadTexture(const std::string& filename, bool isElement,
                                                   bool isLocal);
    std::shared_ptr<platform::Texture> LoadLocalTexture(const std::string& filename,
                                                        bool isElement);
    std::string GetImageLocalPath(const std::string& name, bool isElement) const;
    std::string GetImagePath(const std::string& name, bool isElement) const;

    // The picture step of LoadData: numbers the bills and has the client make every picture of
    // `catalogue` ready, one report each.
    void MakePicturesReady(Save& catalogue);

private:
    DataManager();
    Save ReadStore() const;
    // Makes `loaded` the catalogue in memory and tells the callbacks.
    void TakeLoaded(Save loaded);
    // Moves an unreadable stored file aside (kept for inspection) so the app can rebuild it.
    void SetAsideBrokenStore(const std::string& reason);
};
