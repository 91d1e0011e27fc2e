// Folding a newer catalogue document into the stored catalogue: bills are matched by idBill,
// elements by idElement; withdrawn records are removed, new ones take the places of removed ones.
#pragma once

#include "catalogue/Save.h"

#include <string_view>

// Throws CatalogueError naming the first idBill that two bills share, or the first idElement that
// two elements of one bill share: such a document can never be merged into, nor merged.
void CheckUniqueKeys(const Save& save);

// Throws CatalogueError when every merge into `stored` would fail whatever comes: a repeated key
// (as CheckUniqueKeys) or an update_date that is not a decimal date.
void CheckMergeable(const Save& stored);

// Merges `incoming` into `stored` and logs as it goes; saving and reloading are the caller's.
// The incoming records are taken over: added bills and elements are those very objects. A new
// bill nobody else holds takes the place of a stored record nobody else holds, with the fields
// that record keeps; otherwise its fields go into the stored record, its texts moved when nobody
// else holds it. Records the merge drops are freed on a worker thread (ReclaimLater), their
// pictures here.
// Throws CatalogueError on a bad date or a repeated key; `stored.bills` then keeps its list,
// though values already copied into stored records stay.
void MergeCatalogue(Save& stored, Save incoming);

// The same for a document given as JSON text; a text that does not read changes nothing.
void MergeCatalogueText(Save& stored, std::string_view newJson);
