/*
 * Keeps one catalogue both as a JSON file and as a shared `Save` in memory, and gets its pictures
 * ready. DownloadData is the start-up path: it reads and checks the stored file, publishes it
 * through TakeLoaded, passes each picture to the network client, then asks for newer data.
 * StoreAndLoad writes a new catalogue first and then goes through the same load, so memory
 * normally holds what the file gives back. Each load puts a new `Save` behind `Data` instead of
 * changing the old one, so code that runs handlers must hold its own pointer.
 */
#include "catalogue/DataManager.h"

#include "catalogue/CatalogueMerge.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"
#include "catalogue/NetworkController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/Preferences.h"
#include "platform/media/ImageDecoding.h"
#include "platform/media/ResourceTextures.h"
#include "platform/media/Texture.h"

#include <filesystem>
#include <stdexcept>

namespace {

// A static inside the function is built on first use, whatever the order of other start-up code.
// ResetForTests destroys the store held here, so a reference taken from instance() before a reset
// must not be used after it.
std::unique_ptr<DataManager>& Slot() {
    static std::unique_ptr<DataManager> store;
    return store;
}

constexpr const char* downloaderName = "ImagesDownloader";

} // namespace

DataManager::DataManager() {
    const std::filesystem::path dataDirectory = platform::DataDirectory();
    dbPath = (dataDirectory / "fajovia.json").string();
    // The closing slash is needed: GetImagePath joins folder and name as plain text.
    imagesPath = (dataDirectory / "Images").string() + "/";
}

DataManager& DataManager::instance() {
    if (!Slot()) {
        // make_unique cannot be used here, as the constructor is private.
        Slot().reset(new DataManager());
    }
    return *Slot();
}

void DataManager::ResetForTests() {
    Slot().reset(new DataManager());
}

bool DataManager::DBExists() const {
    return platform::FileExists(dbPath);
}

// Looks the client up on each call instead of caching it, so the answer belongs to the engine that
// is current at that moment. Object and component are checked separately: an object that exists
// without the client gets one attached.
NetworkController& DataManager::Network() {
    platform::Engine& engine = platform::Engine::Current();
    platform::SceneObject* holder = engine.FindActiveObject(downloaderName);
    if (!holder) {
        holder = &engine.CreateObject(downloaderName);
    }
    if (auto* client = holder->FindComponent<NetworkController>()) {
        return *client;
    }
    return holder->Attach<NetworkController>();
}

int DataManager::GetVersionNumber() const {
    const bool android = platform::Services::Get<platform::Device>().Platform() ==
                         platform::RuntimePlatform::Android;
    // Every platform other than Android gets the iOS number.
    return android ? service.versionNumberAndroid : service.versionNumberiOS;
}

void DataManager::DeleteDBJson() {
    // The start-up goes on after this whatever the disk does: what cannot be removed (a folder
    // in the file's place) is never read as a catalogue either.
    try {
        platform::RemoveFile(dbPath);
    } catch (const std::exception& error) {
        platform::LogError(error.what());
    }
}

void DataManager::SaveJson(const Save& save) {
    platform::Log("fecha JSON save db: " + save.update_date);
    // WriteSave builds the whole text before the file is touched, so a value it rejects throws
    // with the old file still in place.
    platform::WriteFileDurably(dbPath, WriteSave(save));
    // Only once the file holds it: the preference names the catalogue last stored.
    platform::Services::Get<platform::Preferences>().SetString("dateUpdated", save.update_date);
}

// Changes no member, which lets DownloadData check a catalogue before it replaces the one in use.
Save DataManager::ReadStore() const {
    if (!DBExists()) {
        throw std::runtime_error("Internal database doesn't exist");
    }
    return ReadSave(platform::ReadTextFile(dbPath));
}

void DataManager::TakeLoaded(Save loaded) {
    // Assigned before the callbacks run, so that they find the new catalogue in `Data`. Whoever
    // still holds the previous pointer keeps the old records alive.
    Data = std::make_shared<Save>(std::move(loaded));
    jsonLoadedCallback.Invoke();
}

void DataManager::LoadPersistantJson() {
    TakeLoaded(ReadStore());
}

void DataManager::StoreAndLoad(const Save& save) {
    try {
        // Only the save is guarded: an exception from LoadData below goes to the caller.
        SaveJson(save);
    } catch (const std::exception& error) {
        platform::LogError(std::string("the catalogue cannot be stored, using it for this session "
                                       "only: ") +
                           error.what());
        // Fresh records, as a reload from the file would give.
        TakeLoaded(ReadSave(WriteSave(save)));
        const std::shared_ptr<Save> catalogue = Data;
        MakePicturesReady(*catalogue);
        return;
    }
    LoadData();
}

void DataManager::LoadData() {
    LoadPersistantJson();
    // Hold the catalogue: a report handler may make the store read the file again.
    const std::shared_ptr<Save> catalogue = Data;
    MakePicturesReady(*catalogue);
}

void DataManager::MakePicturesReady(Save& catalogue) {
    NetworkController& network = Network();
    for (std::size_t i = 0; i < catalogue.bills.size(); ++i) {
        if (!catalogue.bills[i]) {
            continue;
        }
        Bill& bill = *catalogue.bills[i];
        // The index is the position in the full list, empty entries counted: for a list of bill,
        // empty, bill the two bills get 0 and 2.
        bill.index = static_cast<std::int32_t>(i);
        network.LoadImage(bill);
        for (const auto& element : bill.elements) {
            // An element has no local flag of its own; it follows its bill.
            if (element->isGif) {
                network.LoadGif(*element, bill.isLocal);
            } else {
                network.LoadImage(*element, bill.isLocal);
            }
        }
    }
}

void DataManager::DownloadData() {
    if (!DBExists()) {
        // Without a file there is no date to compare, so the whole catalogue is requested and
        // nothing is loaded here.
        Network().CreateDataBase();
        return;
    }
    Save stored;
    try {
        stored = ReadStore();
        // Checked before TakeLoaded, so a catalogue that fails never reaches `Data` or the
        // callbacks.
        CheckMergeable(stored);
    } catch (const std::exception& error) {
        // A stored file that no longer reads, or that no update could ever be merged into, would
        // fail every start the same way: keep it aside and rebuild, as on a first start.
        SetAsideBrokenStore(error.what());
        Network().CreateDataBase();
        return;
    }
    // Outside the try block on purpose of effect: an exception from a callback or from the picture
    // step must not cause a readable file to be set aside.
    TakeLoaded(std::move(stored));
    // Hold the catalogue: a report handler may make the store read the file again.
    const std::shared_ptr<Save> catalogue = Data;
    MakePicturesReady(*catalogue);
    // The date is taken from `Data`, not from `catalogue`: if a handler has loaded the file again,
    // the newer catalogue's date counts.
    platform::Log("fecha JSON: " + Data->update_date);
    if (platform::IsReachable(platform::Services::Get<platform::Device>().InternetReachability())) {
        Network().AreNewData(Data->update_date);
    }
}

void DataManager::SetAsideBrokenStore(const std::string& reason) {
    const std::string keptAs = dbPath + ".broken";
    std::error_code failure;
    // This overload reports through `failure` instead of throwing. An earlier ".broken" file is
    // replaced, so just the latest one is kept.
    std::filesystem::rename(dbPath, keptAs, failure);
    if (failure) {
        platform::LogError("stored catalogue unusable (" + reason + ") and could not be kept as " +
                           keptAs + ": " + failure.message());
        // Without this the next start would find the same unusable file again.
        platform::RemoveFile(dbPath);
        return;
    }
    platform::LogError("stored catalogue unusable (" + reason + "); kept as " + keptAs +
                       ", rebuilding it");
}

std::shared_ptr<platform::Texture> DataManager::LoadTexture(const std::string& filename,
                                                            bool isElement, bool isLocal) {
    if (isLocal) {
        return LoadLocalTexture(filename, isElement);
    }
    // Picture names come from downloaded data: they must not lead out of the picture folder.
    if (!platform::IsSafeResourceName(filename)) {
        throw std::runtime_error("refused picture name \"" + filename + "\"");
    }
    const std::string path = GetImagePath(filename, isElement);
    // Read outside the try block: a missing file keeps the error of ReadFile, while a decoding
    // error is thrown again with the path added.
    const platform::Bytes bytes = platform::ReadFile(path);
    try {
        auto texture = std::make_shared<platform::Texture>(platform::DecodeImage(bytes));
        // The bare name, without folder or ".jpg".
        texture->name = filename;
        return texture;
    } catch (const platform::ImageError& error) {
        throw std::runtime_error("picture " + path + " does not decode: " + error.what());
    }
}

std::shared_ptr<platform::Texture> DataManager::LoadLocalTexture(const std::string& filename,
                                                                 bool isElement) {
    return platform::LoadResourceTexture(GetImageLocalPath(filename, isElement));
}

// Gives a resource path without an extension: "a" as an element becomes
// "Textures/Bills/Elements/a".
std::string DataManager::GetImageLocalPath(const std::string& name, bool isElement) const {
    return imagesPathLocal + (isElement ? "Elements/" : "") + name;
}

// The extension is added whatever the name holds, so names must come without one: "a" gives
// "a.jpg", but "a.png" would give "a.png.jpg".
std::string DataManager::GetImagePath(const std::string& name, bool isElement) const {
    return imagesPath + (isElement ? "Elements/" : "") + name + ".jpg";
}
