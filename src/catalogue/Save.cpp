#include "catalogue/Save.h"

#include "catalogue/CatalogueError.h"

BillTable Save::CreateDictionaryBill() const {
    BillTable table;
    table.Reserve(bills.size());
    for (const auto& bill : bills) {
        if (!bill) {
            throw CatalogueError("the catalogue has an empty bill entry");
        }
        if (!table.TryAdd(bill->idBill, bill)) {
            throw CatalogueError("the catalogue has two bills with idBill " +
                                 std::to_string(bill->idBill));
        }
    }
    return table;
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
