// The whole catalogue document: its update date and its banknotes in catalogue order. Bills are
// shared records so that keyed views, the merge and screens all refer to the same objects; a
// copy of a Save therefore shares its bills.
#pragma once

#include "catalogue/Bill.h"
#include "catalogue/KeyedTable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using BillTable = KeyedTable<std::int32_t, std::shared_ptr<Bill>>;

struct Save {
    std::string update_date;
    std::vector<std::shared_ptr<Bill>> bills;

    // The bills keyed by idBill, in list order; throws CatalogueError on a repeated id.
    BillTable CreateDictionaryBill() const;
    // The place of each bill in `bills` by idBill, with the same checks, sharing no record.
    KeyedTable<std::int32_t, std::size_t> PlacesOfBills() const;

    std::string ToString() const;
};
