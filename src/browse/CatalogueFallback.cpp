#include "browse/CatalogueFallback.h"

#include "catalogue/CatalogueReader.h"
#include "catalogue/DataManager.h"
#include "catalogue/NetworkController.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

#include <exception>
#include <memory>

namespace {

bool HasBills(const DataManager& store) {
    return store.Data && !store.Data->bills.empty();
}

// The same picture preparation the store does after reading its file.
void PreparePictures(Save& catalogue, NetworkController& network) {
    for (std::size_t i = 0; i < catalogue.bills.size(); ++i) {
        if (!catalogue.bills[i]) {
            continue;
        }
        Bill& bill = *catalogue.bills[i];
        bill.index = static_cast<std::int32_t>(i);
        network.LoadImage(bill);
        for (const auto& element : bill.elements) {
            if (element->isGif) {
                network.LoadGif(*element, bill.isLocal);
            } else {
                network.LoadImage(*element, bill.isLocal);
            }
        }
    }
}

} // namespace

bool EnsureCatalogueLoaded() {
    DataManager& store = DataManager::instance();
    if (HasBills(store)) {
        return true;
    }
    if (!store.Data && store.DBExists()) {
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
        PreparePictures(*shipped, store.Network());
        store.Data = std::move(shipped);
        platform::Log("catalogo de la app cargado: " + store.Data->update_date);
    } catch (const std::exception& error) {
        platform::LogError(std::string("shipped catalogue not loaded: ") + error.what());
    }
    return store.Data != nullptr;
}
