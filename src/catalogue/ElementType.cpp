/*
 * Formats a type's id and name as labelled, indented debug lines.
 */
#include "catalogue/ElementType.h"

std::string ElementType::ToString() const {
    return "elementType: \n\t\tidElementType: " + std::to_string(idElementType) +
           "\n\t\tnameElementType: " + nameElementType + "\n\t\t";
}
