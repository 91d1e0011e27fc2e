/*
 * Turns JSON text into a list of bills, keeping each bill's JSON beside the two values that
 * requests filter on. Checking is all or nothing: the first bad bill throws, and no partial
 * catalogue comes back.
 */
#include "catalogue-service/Catalogue.h"

#include "catalogue-service/DecimalText.h"

#include <stdexcept>
#include <string>

namespace catalogue_service {
namespace {

using Json = nlohmann::ordered_json;

// Counts from one for the reader, so index 0 is reported as "bill 1".
std::runtime_error BillError(std::size_t position, const std::string& what) {
    return std::runtime_error("bill " + std::to_string(position + 1) + " " + what);
}

} // namespace

Catalogue ParseCatalogue(std::string_view text) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(std::string("not valid JSON: ") + error.what());
    }
    // Points into `document`, which must therefore outlive the loop below.
    const Json* bills = &document;
    if (document.is_object()) {
        const auto found = document.find("bills");
        if (found == document.end()) {
            throw std::runtime_error("the document has no \"bills\"");
        }
        bills = &*found;
    }
    if (!bills->is_array()) {
        throw std::runtime_error("the bills are not a JSON array");
    }

    Catalogue catalogue;
    for (std::size_t i = 0; i < bills->size(); ++i) {
        const Json& bill = (*bills)[i];
        if (!bill.is_object()) {
            throw BillError(i, "is not a JSON object");
        }
        bool active = false;
        if (const auto flag = bill.find("isActive"); flag != bill.end()) {
            if (!flag->is_boolean()) {
                throw BillError(i, "has an \"isActive\" that is not true or false");
            }
            active = flag->get<bool>();
        }
        // The date has to be a JSON string: "1700" is accepted while the bare number 1700 is
        // refused. A missing key, another type and unparsable text all end in the same error.
        const auto date = bill.find("updateDate");
        const auto updateDate = date != bill.end() && date->is_string()
                                    ? ParseDateText(date->get_ref<const std::string&>())
                                    : std::nullopt;
        if (!updateDate) {
            throw BillError(i, "has no \"updateDate\" text holding a decimal date");
        }
        catalogue.bills.push_back(CatalogueBill{bill, active, *updateDate});
    }
    return catalogue;
}

} // namespace catalogue_service
