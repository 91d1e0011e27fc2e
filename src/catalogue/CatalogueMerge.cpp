#include "catalogue/CatalogueMerge.h"

#include "catalogue/CatalogueDate.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueReader.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace {

// The stored record keeps its own infoUV, isActive and elements.
void CopyBillFields(Bill& to, const Bill& from) {
    to.nameBill = from.nameBill;
    to.denomination = from.denomination;
    to.releaseDate = from.releaseDate;
    to.family = from.family;
    to.material = from.material;
    to.urlImgFront = from.urlImgFront;
    to.urlImgBack = from.urlImgBack;
    to.urlImgUv = from.urlImgUv;
    to.width = from.width;
    to.height = from.height;
    to.infoFront = from.infoFront;
    to.infoBack = from.infoBack;
    to.hasRA = from.hasRA;
    to.updateDate = from.updateDate;
    to.isLocal = from.isLocal;
}

// Active new elements replace or join the stored ones whole; inactive ones remove theirs.
void MergeElements(Bill& stored, const Bill& incoming) {
    const ElementTable incomingView = incoming.CreateDictionaryElement();
    ElementTable storedView = stored.CreateDictionaryElement();
    for (const auto& [id, element] : incomingView) {
        if (element->isActive) {
            storedView.Set(id, element);
        } else {
            storedView.Remove(id);
        }
    }
    stored.elements = storedView.Values();
}

} // namespace

void CheckUniqueKeys(const Save& save) {
    save.CreateDictionaryBill();
    for (const auto& bill : save.bills) {
        bill->CreateDictionaryElement();
    }
}

void CheckMergeable(const Save& stored) {
    try {
        ParseDate(stored.update_date);
    } catch (const CatalogueError& error) {
        throw CatalogueError(std::string("update_date: ") + error.what());
    }
    CheckUniqueKeys(stored);
}

void MergeCatalogue(Save& stored, Save incoming) {
    const BillTable incomingView = incoming.CreateDictionaryBill();
    const std::int64_t storedDate = ParseDate(stored.update_date);
    platform::Log("update_date_save json memoria" + std::to_string(storedDate));
    platform::Log("save.update_date json localapp" + incoming.update_date);
    const std::int64_t resultDate = std::max(storedDate, ParseDate(incoming.update_date));

    BillTable storedView = stored.CreateDictionaryBill();
    for (const auto& [id, bill] : incomingView) {
        if (ParseDate(bill->updateDate) >= storedDate) {
            platform::Log(bill->nameBill);
            if (!bill->isActive) {
                storedView.Remove(id);
                continue;
            }
            if (std::shared_ptr<Bill>* present = storedView.Find(id)) {
                CopyBillFields(**present, *bill);
            } else {
                storedView.TryAdd(id, bill);
            }
        }
        // Elements merge whatever the bill's date, also into a bill added just above.
        if (std::shared_ptr<Bill>* present = storedView.Find(id);
            present && !bill->elements.empty()) {
            MergeElements(**present, *bill);
        }
    }
    stored.bills = storedView.Values();
    stored.update_date = std::to_string(resultDate);
}

void MergeCatalogueText(Save& stored, std::string_view newJson) {
    MergeCatalogue(stored, ReadSave(newJson));
}
