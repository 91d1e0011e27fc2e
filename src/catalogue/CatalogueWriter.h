// Writing catalogue documents as compact JSON, keys in the order of the record fields with the
// run-time fields last. The front picture is not written: it has no stored form.
#pragma once

#include "catalogue/Bill.h"
#include "catalogue/Save.h"

#include <string>

// Throws CatalogueError, writing nothing, for a value no reader could take back: a text that is
// not valid UTF-8, a float that is not finite, an empty record entry.
std::string WriteSave(const Save& save);
std::string WriteBill(const Bill& bill);
