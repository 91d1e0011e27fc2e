/*
 * Works out each reply from plain arguments: the request text is parsed first, then the catalogue
 * is checked, then its bills are filtered. A bad date therefore gives 400 even while the catalogue
 * is unavailable, which gives 500. Text, Flag and BillsReply build the usual reply shapes.
 */
#include "catalogue-service/CatalogueReplies.h"

#include "catalogue-service/DecimalText.h"

#include <fstream>
#include <iterator>

namespace catalogue_service {
namespace {

Reply Text(int status, std::string_view body) {
    return Reply{status, std::string(textType), std::string(body)};
}

Reply Flag(bool value) {
    return Text(200, value ? "true" : "false");
}

// Copies the stored JSON of each bill that `keep` accepts, in file order. With no match the body
// is an empty array, still with status 200.
template <typename Keep> Reply BillsReply(const Catalogue& catalogue, Keep keep) {
    nlohmann::ordered_json bills = nlohmann::ordered_json::array();
    for (const CatalogueBill& bill : catalogue.bills) {
        if (keep(bill)) {
            bills.push_back(bill.json);
        }
    }
    return Reply{200, std::string(jsonType), bills.dump()};
}

} // namespace

Reply VersionReply(std::string_view question, const VersionMinimums& minimums) {
    const auto slash = question.find('/');
    if (slash == std::string_view::npos) {
        return Text(400, badVersionMessage);
    }
    const std::string_view platform = question.substr(0, slash);
    // With the default minimums, "Android/40" answers true and "iOS/39" answers false. The number
    // is everything after the first slash, so "iOS/40/1" is refused.
    const auto version = ParseVersionNumber(question.substr(slash + 1));
    if (!version || (platform != "Android" && platform != "iOS")) {
        return Text(400, badVersionMessage);
    }
    return Flag(*version >= (platform == "Android" ? minimums.android : minimums.iOS));
}

Reply ActiveBillsReply(const Catalogue* catalogue) {
    if (!catalogue) {
        return Text(500, catalogueUnavailableMessage);
    }
    return BillsReply(*catalogue, [](const CatalogueBill& bill) { return bill.isActive; });
}

Reply BillsSinceReply(const Catalogue* catalogue, std::string_view date) {
    const auto since = ParseDateText(date);
    if (!since) {
        return Text(400, badDateMessage);
    }
    if (!catalogue) {
        return Text(500, catalogueUnavailableMessage);
    }
    // Includes the given date itself: a bill dated 1000 is in the answer for 1000.
    return BillsReply(*catalogue,
                      [since](const CatalogueBill& bill) { return bill.updateDate >= *since; });
}

Reply AreNewDataReply(const Catalogue* catalogue, std::string_view date) {
    const auto since = ParseDateText(date);
    if (!since) {
        return Text(400, badDateMessage);
    }
    if (!catalogue) {
        return Text(500, catalogueUnavailableMessage);
    }
    for (const CatalogueBill& bill : catalogue->bills) {
        // Strictly later, unlike BillsSinceReply: a bill dated 1000 is not new data for a client
        // that asks with 1000.
        if (bill.updateDate > *since) {
            return Flag(true);
        }
    }
    return Flag(false);
}

Reply MalformedReply(std::string_view faultPath) {
    // These two paths answer with a JSON list, so they get an array cut off in the middle. The
    // others get a word that is neither "true" nor "false".
    if (faultPath == "getActiveBills" || faultPath == "getBillsByUpdateDateGreaterThanEqual") {
        return Reply{200, std::string(jsonType), R"([{"idBill": 1,)"};
    }
    return Text(200, "maybe");
}

Reply BodyFileReply(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves the stream failed without end-of-file, which leads to
    // the 500. An empty file is a valid, empty body.
    if (!in.good() && !in.eof()) {
        return Text(500, "fault: body file unreadable");
    }
    return Reply{200, std::string(textType), std::move(body)};
}

Reply FaultStatusReply(int status) {
    return Text(status, "fault: status " + std::to_string(status));
}

} // namespace catalogue_service
