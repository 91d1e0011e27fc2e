// The small catalogue the service's tests serve: two active bills and a withdrawn one between
// them, one date written with a leading blank.
#pragma once

#include <string_view>

inline constexpr std::string_view testCatalogue = R"({
  "update_date": "1605160800000",
  "bills": [
    {"idBill": 20, "nameBill": "Billete de 20 pesos – Xóchitl", "denomination": 20,
     "isActive": true, "updateDate": "1605160800000",
     "elements": [{"idElement": 1, "descriptionElement": "Marca de agua", "isActive": true,
                   "elementType": {"idElementType": 3, "nameElementType": "Elemento"}}]},
    {"idBill": 50, "nameBill": "Billete de 50 pesos", "denomination": 50,
     "isActive": false, "updateDate": " 1605160900000", "elements": []},
    {"idBill": 100, "nameBill": "Billete de 100 pesos", "denomination": 100,
     "isActive": true, "updateDate": "1605161000000", "elements": []}
  ]
})";
