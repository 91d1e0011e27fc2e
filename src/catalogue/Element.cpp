/*
 * Lists an element's fields as indented debug text, one labelled line each, and ends with the text
 * of its type.
 */
#include "catalogue/Element.h"

#include "catalogue/DebugText.h"

std::string Element::ToString() const {
    std::string text = "Element: ";
    // The break comes before each entry, so every field starts on its own line after the heading.
    const auto line = [&text](const char* name, const std::string& value) {
        text += "\n\t\t";
        text += name;
        text += ": ";
        text += value;
    };
    line("idElement", std::to_string(idElement));
    line("coordX", DebugFloat(coordX));
    line("coordY", DebugFloat(coordY));
    line("height", DebugFloat(height));
    line("width", DebugFloat(width));
    line("descriptionElement", descriptionElement);
    line("urlMultimedia", urlMultimedia);
    line("idBill", std::to_string(idBill));
    line("isFront", DebugFlag(isFront));
    line("isDesign", DebugFlag(isDesign));
    line("isRightLock", DebugFlag(isRightLock));
    line("isGif", DebugFlag(isGif));
    line("isActive", DebugFlag(isActive));
    line("updateDate", updateDate);
    line("textureName", textureName);
    line("gifPath", gifPath);
    line("index", std::to_string(index));
    // The type's text brings its own label, so just the break and indent are added.
    text += "\n\t\t";
    text += elementType.ToString();
    return text;
}
