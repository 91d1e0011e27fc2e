#include "catalogue/CatalogueMerge.h"

#include "catalogue/CatalogueDate.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/DroppedRecords.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// The stored record keeps its own infoUV, isActive and elements. With `take` the texts change
// places instead of being copied: `from` is dropped by the merge, and its old texts with it.
void CopyBillFields(Bill& to, Bill& from, bool take) {
    const auto text = [take](std::string& into, std::string& value) {
        if (take) {
            into.swap(value);
        } else {
            into = value;
        }
    };
    text(to.nameBill, from.nameBill);
    to.denomination = from.denomination;
    text(to.releaseDate, from.releaseDate);
    text(to.family, from.family);
    text(to.material, from.material);
    text(to.urlImgFront, from.urlImgFront);
    text(to.urlImgBack, from.urlImgBack);
    text(to.urlImgUv, from.urlImgUv);
    to.width = from.width;
    to.height = from.height;
    text(to.infoFront, from.infoFront);
    text(to.infoBack, from.infoBack);
    to.hasRA = from.hasRA;
    text(to.updateDate, from.updateDate);
    to.isLocal = from.isLocal;
}

// The fields a stored record keeps whatever a newer record says: with CopyBillFields's, every
// field of a bill but its idBill, which both records share.
void SwapKeptFields(Bill& a, Bill& b) {
    a.infoUV.swap(b.infoUV);
    std::swap(a.isActive, b.isActive);
    a.elements.swap(b.elements);
    a.frontTexture.swap(b.frontTexture);
    a.backTextureName.swap(b.backTextureName);
    a.uvTextureName.swap(b.uvTextureName);
    std::swap(a.index, b.index);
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
// With `take` the new elements move out of `incoming`, which the merge drops. `emptied` is the
// caller's, so that one list serves every bill.
void MergeElements(Bill& stored, Bill& incoming, bool take, std::vector<std::size_t>& emptied,
                   DroppedRecords& dropped) {
    CheckUniqueElements(incoming);
    CheckUniqueElements(stored);
    std::vector<std::shared_ptr<Element>>& places = stored.elements;
    emptied.clear();
    const auto placeOf = [&places](std::int32_t id) {
        for (std::size_t at = 0; at < places.size(); ++at) {
            if (places[at] && places[at]->idElement == id) {
                return at;
            }
        }
        return places.size();
    };
    // A bill added just above merges into itself: `element` may then be one of `places`.
    const auto placed = [take](std::shared_ptr<Element>& element) {
        return take ? std::move(element) : element;
    };
    for (auto& element : incoming.elements) {
        const std::size_t at = placeOf(element->idElement);
        if (!element->isActive) {
            if (at < places.size()) {
                dropped.Add(std::move(places[at]));
                emptied.push_back(at);
            }
        } else if (at < places.size()) {
            if (places[at] == element) {
                // the bill merging into itself
            } else if (take) {
                places[at].swap(element); // the replaced one leaves with the dropped new bill
            } else {
                std::shared_ptr<Element> replaced = std::exchange(places[at], element);
                dropped.Add(std::move(replaced));
            }
        } else if (!emptied.empty()) {
            places[emptied.back()] = placed(element);
            emptied.pop_back();
        } else {
            places.push_back(placed(element));
        }
    }
    std::erase(places, nullptr);
}

// The stored bill list worked on in place as its keyed view would be, like a bill's elements
// above. The bills it removes are kept with their places, so that a failed merge can put the
// list back as it was.
class StoredBills {
public:
    explicit StoredBills(Save& stored)
        : bills(stored.bills), placeOf(stored.PlacesOfBills()), originalSize(bills.size()) {}

    Bill* Find(std::int32_t id) {
        const std::size_t* at = placeOf.Find(id);
        return at ? bills[*at].get() : nullptr;
    }

    // Takes the new version of the stored bill with its id in, when nobody else holds either
    // record: the new record takes the place and the fields the stored one keeps, so that its
    // texts need not change places one by one. Returns the stored record, which now holds the
    // new elements and leaves with the merge's dropped records. Otherwise returns nullptr.
    Bill* Exchange(const std::shared_ptr<Bill>& bill) {
        const std::size_t* at = placeOf.Find(bill->idBill);
        if (!at || bill.use_count() != 1 || bills[*at].use_count() != 1) {
            return nullptr;
        }
        Bill& previous = *exchanged.emplace_back(*at, std::exchange(bills[*at], bill)).second;
        SwapKeptFields(previous, *bill);
        return &previous;
    }

    void Remove(std::int32_t id) {
        if (const std::size_t* at = placeOf.Find(id)) {
            removed.emplace_back(*at, std::move(bills[*at]));
            emptied.push_back(*at);
            placeOf.Remove(id);
        }
    }

    void Add(const std::shared_ptr<Bill>& bill) {
        std::size_t at = bills.size();
        if (emptied.empty()) {
            bills.push_back(bill);
        } else {
            at = emptied.back();
            emptied.pop_back();
            bills[at] = bill;
        }
        placeOf.TryAdd(bill->idBill, at);
    }

    // Closes the places left empty and hands the removed bills over, with the tables.
    void Finish(DroppedRecords& dropped) {
        std::erase(bills, nullptr);
        for (auto& [at, bill] : removed) {
            dropped.Add(std::move(bill));
        }
        for (auto& [at, bill] : exchanged) {
            dropped.Add(std::move(bill));
        }
        dropped.Keep(std::move(placeOf));
        dropped.Keep(std::move(removed));
        dropped.Keep(std::move(exchanged));
    }

    // The list as it was; a stored record taken out by Exchange comes back with the new values,
    // as if they had been copied into it.
    void Restore() {
        bills.resize(originalSize);
        for (auto& [at, bill] : removed) {
            bills[at] = std::move(bill);
        }
        for (auto& [at, bill] : exchanged) {
            Bill& newer = *bills[at];
            SwapKeptFields(*bill, newer);
            CopyBillFields(*bill, newer, true);
            bills[at] = std::move(bill);
        }
    }

private:
    std::vector<std::shared_ptr<Bill>>& bills;
    KeyedTable<std::int32_t, std::size_t> placeOf;
    std::size_t originalSize;
    std::vector<std::size_t> emptied; // most recently emptied last
    std::vector<std::pair<std::size_t, std::shared_ptr<Bill>>> removed;
    std::vector<std::pair<std::size_t, std::shared_ptr<Bill>>> exchanged; // the stored records
};

// The merge's reads are misses into two catalogues far larger than the cache, each a record, then
// its element list, then its elements. Asking for the bills a few places ahead, one level per
// distance (the level above already there), lets those misses overlap the work on this bill.
class ReadAhead {
public:
    ReadAhead(const std::vector<std::shared_ptr<Bill>>& incoming, StoredBills& stored)
        : incoming(incoming), stored(stored) {}

    // Before the merge of incoming bill `at`. Always inlined: GCC takes a function that only
    // prefetches for one without effects, and drops the calls to it.
    [[gnu::always_inline]] void Before(std::size_t at) {
        for (const Bill* bill : Pair(at + 3 * distance)) {
            if (bill) {
                __builtin_prefetch(bill);
                __builtin_prefetch(&bill->elements);
                __builtin_prefetch(&bill->uvTextureName);
            }
        }
        for (const Bill* bill : Pair(at + 2 * distance)) {
            if (bill && !bill->elements.empty()) {
                __builtin_prefetch(bill->elements.data());
                __builtin_prefetch(&bill->elements.back());
            }
        }
        for (const Bill* bill : Pair(at + distance)) {
            if (bill) {
                for (const auto& element : bill->elements) {
                    __builtin_prefetch(element.get());
                }
            }
        }
    }

private:
    static constexpr std::size_t distance = 4;

    // The new bill at `at` and the stored one of its id; nullptr where there is none.
    std::array<const Bill*, 2> Pair(std::size_t at) {
        if (at >= incoming.size() || !incoming[at]) {
            return {nullptr, nullptr};
        }
        const Bill* bill = incoming[at].get();
        return {bill, stored.Find(bill->idBill)};
    }

    const std::vector<std::shared_ptr<Bill>>& incoming;
    StoredBills& stored;
};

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
    incoming.PlacesOfBills(); // throws on a repeated idBill
    const std::int64_t storedDate = ParseDate(stored.update_date);
    platform::Log("update_date_save json memoria" + std::to_string(storedDate));
    platform::Log("save.update_date json localapp" + incoming.update_date);
    const std::int64_t resultDate = std::max(storedDate, ParseDate(incoming.update_date));

    StoredBills storedBills(stored);
    DroppedRecords dropped;
    std::vector<std::size_t> emptied;
    // Counted, not named one by one: a large catalogue would flood the log.
    std::size_t changedBills = 0;
    ReadAhead readAhead(incoming.bills, storedBills);
    try {
        for (std::size_t at = 0; at < incoming.bills.size(); ++at) {
            readAhead.Before(at);
            const std::shared_ptr<Bill>& bill = incoming.bills[at];
            const std::int32_t id = bill->idBill;
            // The record holding the new elements: the new bill, or the stored record it
            // replaced. With `take` nobody else holds it and the merge drops it after.
            Bill* source = bill.get();
            bool take = bill.use_count() == 1;
            if (ParseDate(bill->updateDate) >= storedDate) {
                ++changedBills;
                if (!bill->isActive) {
                    storedBills.Remove(id);
                    continue;
                }
                if (Bill* previous = storedBills.Exchange(bill)) {
                    source = previous;
                } else if (Bill* present = storedBills.Find(id)) {
                    // A stored record a screen holds is updated in place; texts move only out of
                    // a new record nobody else holds.
                    CopyBillFields(*present, *bill, take);
                } else {
                    storedBills.Add(bill);
                    take = false;
                }
            }
            // Elements merge whatever the bill's date, also into a bill added just above; a
            // record only this document holds and that was not added is dropped after.
            if (Bill* present = storedBills.Find(id); present && !source->elements.empty()) {
                MergeElements(*present, *source, take, emptied, dropped);
            }
        }
    } catch (...) {
        storedBills.Restore();
        throw;
    }
    platform::Log("bills changed since the stored date: " + std::to_string(changedBills));
    storedBills.Finish(dropped);
    stored.update_date = std::to_string(resultDate);
    dropped.AddAll(std::move(incoming.bills));
    ReclaimLater(std::move(dropped));
}

void MergeCatalogueText(Save& stored, std::string_view newJson) {
    MergeCatalogue(stored, ReadSave(newJson));
}
