/*
 * Builds keyed views over a catalogue's bills, and its text form. Both views go through one helper
 * that walks the list in order and takes a callable for the stored value, so they refuse the same
 * documents. The text form refuses nothing and skips empty entries.
 */
#include "catalogue/Save.h"

#include "catalogue/CatalogueError.h"

namespace {

// The bills keyed by idBill, each entry made by `entry(place)`; throws CatalogueError on an
// empty entry or a repeated id.
template <class Value, class MakeEntry>
KeyedTable<std::int32_t, Value> KeyBills(const std::vector<std::shared_ptr<Bill>>& bills,
                                         MakeEntry entry) {
    KeyedTable<std::int32_t, Value> table;
    table.Reserve(bills.size());
    for (std::size_t at = 0; at < bills.size(); ++at) {
        if (!bills[at]) {
            throw CatalogueError("the catalogue has an empty bill entry");
        }
        // The insertion is also the duplicate check; bills added before the failure are lost with
        // the table.
        if (!table.TryAdd(bills[at]->idBill, entry(at))) {
            throw CatalogueError("the catalogue has two bills with idBill " +
                                 std::to_string(bills[at]->idBill));
        }
    }
    return table;
}

} // namespace

BillTable Save::CreateDictionaryBill() const {
    return KeyBills<std::shared_ptr<Bill>>(bills, [this](std::size_t at) { return bills[at]; });
}

// Places are plain indexes, so they hold only until the list is reordered or shortened.
KeyedTable<std::int32_t, std::size_t> Save::PlacesOfBills() const {
    return KeyBills<std::size_t>(bills, [](std::size_t at) { return at; });
}

std::string Save::ToString() const {
    std::string text = "Fecha de actualizacion: " + update_date + "\nBilletes: \n";
    for (const auto& bill : bills) {
        if (bill) {
            text += bill->ToString();
        }
    }
    return text;
}
