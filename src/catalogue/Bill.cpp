/*
 * Builds two views of a banknote's data: a table of its elements keyed by id, and a text dump. The
 * table is strict and throws on an empty entry or a repeated id, whereas the dump skips empty
 * entries.
 */
#include "catalogue/Bill.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/DebugText.h"

// The table shares the records with the list, so a change made to an element through either is
// seen in both.
ElementTable Bill::CreateDictionaryElement() const {
    ElementTable table;
    table.Reserve(elements.size());
    for (const auto& element : elements) {
        if (!element) {
            throw CatalogueError("bill " + std::to_string(idBill) + " has an empty element entry");
        }
        // TryAdd refuses a key already present, which is how a repeated id is noticed; the message
        // names both the bill and the id.
        if (!table.TryAdd(element->idElement, element)) {
            throw CatalogueError("bill " + std::to_string(idBill) +
                                 " has two elements with idElement " +
                                 std::to_string(element->idElement));
        }
    }
    return table;
}

// Writes one tab-indented line per field, then the text of each element. The run-time fields, such
// as the texture names and index, are left out.
std::string Bill::ToString() const {
    std::string text = "Bill: ";
    const auto line = [&text](const char* name, const std::string& value) {
        text += "\n\t";
        text += name;
        text += ": ";
        text += value;
    };
    line("idBill", std::to_string(idBill));
    line("nameBill", nameBill);
    line("denomination", std::to_string(denomination));
    line("releaseDate", releaseDate);
    line("family", family);
    line("material", material);
    line("urlImgFront", urlImgFront);
    line("urlImgBack", urlImgBack);
    line("urlImgUV", urlImgUv);
    line("width", std::to_string(width));
    line("height", std::to_string(height));
    line("infoFront", infoFront);
    line("infoBack", infoBack);
    line("infoUV", infoUV);
    line("hasRA", DebugFlag(hasRA));
    line("isActive", DebugFlag(isActive));
    line("isLocal", DebugFlag(isLocal));
    line("updateDate", updateDate);
    text += "\n\t";
    text += "\n\tElementos: \n";
    for (const auto& element : elements) {
        if (element) {
            text += "\n\t";
            text += element->ToString();
        }
    }
    return text;
}
