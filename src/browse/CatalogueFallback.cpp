#include "browse/CatalogueFallback.h"

#include "catalogue/CatalogueReader.h"
#include "catalogue/DataManager.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

#include <exception>
#include <memory>

namespace {

bool HasBills(const DataManager& store) {
    return store.Data && !store.Data->bills.empty();
}

} // namespace

bool EnsureCatalogueLoaded() {
    DataManager& store = DataManager::instance();
    if (HasBills(store)) {
        return true;
    }
    // The stored file may have got its bills since it was read (the update that the start-up
    // screen began goes on after it): read it again.
    if (store.DBExists()) {
        try {
            store.LoadData();
        } catch (const std::exception& error) {
            platform::LogError(std::string("stored catalogue not loaded: ") + error.what());
        }
        if (HasBills(store)) {
            return true;
        }
    }
    try {
        const auto path = platform::ContentDirectory() / "bills.json";
        auto shipped = std::make_shared<Save>(ReadSave(platform::ReadTextFile(path)));
        store.MakePicturesReady(*shipped);
        store.Data = std::move(shipped);
        platform::Log("shipped catalogue loaded: " + store.Data->update_date);
    } catch (const std::exception& error) {
        platform::LogError(std::string("shipped catalogue not loaded: ") + error.what());
    }
    return store.Data != nullptr;
}
