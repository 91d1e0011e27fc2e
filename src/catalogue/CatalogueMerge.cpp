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

// Throws as the keyed views do when two elements of `bill` share an idElement. A bill has a few
// elements: comparing each with those before it costs less than a table.
void CheckUniqueElements(const Bill& bill) {
    constexpr std::size_t tableFrom = 32;
    if (bill.elements.size() >= tableFrom) {
        bill.CreateDictionaryElement();
        return;
    }
    for (std::size_t i = 0; i < bill.elements.size(); ++i) {
        if (!bill.elements[i]) {
            bill.CreateDictionaryElement(); // throws, naming the empty entry
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (bill.elements[j]->idElement == bill.elements[i]->idElement) {
                bill.CreateDictionaryElement(); // throws, naming the repeated id
            }
        }
    }
}

// Active new elements replace or join the stored ones whole; inactive ones remove theirs. The
// stored list is worked on in place as its keyed view would be: a removed element leaves its
// place empty, and an added one takes the place emptied most recently, else goes last.
void MergeElements(Bill& stored, const Bill& incoming) {
    CheckUniqueElements(incoming);
    CheckUniqueElements(stored);
    std::vector<std::shared_ptr<Element>>& places = stored.elements;
    std::vector<std::size_t> emptied;
    const auto placeOf = [&places](std::int32_t id) {
        for (std::size_t at = 0; at < places.size(); ++at) {
            if (places[at] && places[at]->idElement == id) {
                return at;
            }
        }
        return places.size();
    };
    for (const auto& element : incoming.elements) {
        const std::size_t at = placeOf(element->idElement);
        if (!element->isActive) {
            if (at < places.size()) {
                places[at].reset();
                emptied.push_back(at);
            }
        } else if (at < places.size()) {
            places[at] = element;
        } else if (!emptied.empty()) {
            places[emptied.back()] = element;
            emptied.pop_back();
        } else {
            places.push_back(element);
        }
    }
    std::erase(places, nullptr);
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
    // Counted, not named one by one: a large catalogue would flood the log.
    std::size_t changedBills = 0;
    for (const auto& [id, bill] : incomingView) {
        if (ParseDate(bill->updateDate) >= storedDate) {
            ++changedBills;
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
    platform::Log("bills changed since the stored date: " + std::to_string(changedBills));
    stored.bills = std::move(storedView).TakeValues();
    stored.update_date = std::to_string(resultDate);
}

void MergeCatalogueText(Save& stored, std::string_view newJson) {
    MergeCatalogue(stored, ReadSave(newJson));
}
