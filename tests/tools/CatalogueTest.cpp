/*
 * Feeds JSON texts straight to ParseCatalogue, without a service or a file, and checks the
 * resulting bills or the exception. Each bill keeps its JSON object beside the values read from
 * it, isActive and updateDate.
 */
#include "catalogue-service/Catalogue.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string_view>

namespace catalogue_service {
namespace {

// The list may be wrapped in an object under "bills" or stand alone, and both must give the same
// two bills. The date " 12" reads as 12 in spite of its blank.
TEST(CatalogueTest, ReadsDocumentsAndBareArraysAlike) {
    const std::string_view texts[] = {
        R"({"update_date": "1", "bills": [{"idBill": 7, "isActive": true, "updateDate": " 12"},
                                           {"idBill": 8, "updateDate": "13"}]})",
        R"([{"idBill": 7, "isActive": true, "updateDate": " 12"}, {"idBill": 8, "updateDate": "13"}])",
    };
    for (const std::string_view text : texts) {
        const Catalogue catalogue = ParseCatalogue(text);
        ASSERT_EQ(catalogue.bills.size(), 2u) << text;
        EXPECT_EQ(catalogue.bills[0].json["idBill"], 7);
        EXPECT_TRUE(catalogue.bills[0].isActive);
        EXPECT_EQ(catalogue.bills[0].updateDate, 12);
        EXPECT_FALSE(catalogue.bills[1].isActive) << "a missing isActive reads as false";
        EXPECT_EQ(catalogue.bills[1].updateDate, 13);
    }
}

TEST(CatalogueTest, KeepsTheBillObjectsAsWritten) {
    const Catalogue catalogue = ParseCatalogue(
        R"([{"updateDate": "1", "nameBill": "Billete de 20 – Xóchitl", "idBill": 20, "extra": [1]}])");
    // The keys are out of alphabetical order, so this fails if the objects are held in a JSON type
    // that sorts them; "extra" would then come first.
    EXPECT_EQ(catalogue.bills.at(0).json.dump(),
              R"({"updateDate":"1","nameBill":"Billete de 20 – Xóchitl","idBill":20,"extra":[1]})");
}

TEST(CatalogueTest, RefusesBrokenCatalogues) {
    // The rows go from broken syntax through wrong shapes to wrong fields. A missing isActive is
    // allowed, but the string "true" is not, and updateDate must be a string holding a number.
    const std::string_view broken[] = {
        "",
        "{\"bills\": [",
        R"({"update_date": "1"})",
        R"({"bills": {}})",
        R"("bills")",
        R"([1])",
        R"([{"idBill": 1, "isActive": "true", "updateDate": "1"}])",
        R"([{"idBill": 1, "isActive": true}])",
        R"([{"idBill": 1, "isActive": true, "updateDate": 1}])",
        R"([{"idBill": 1, "isActive": true, "updateDate": "yesterday"}])",
    };
    for (const std::string_view text : broken) {
        EXPECT_THROW(ParseCatalogue(text), std::runtime_error) << text;
    }
}

} // namespace
} // namespace catalogue_service
