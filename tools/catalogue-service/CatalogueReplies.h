// What the service answers on each of its paths, worked out from the request's path parts and
// the catalogue alone, with no HTTP in sight.
#pragma once

#include "catalogue-service/Catalogue.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace catalogue_service {

struct Reply {
    int status = 200;
    std::string contentType;
    std::string body;
};

inline constexpr std::string_view textType = "text/plain";
inline constexpr std::string_view jsonType = "application/json";

// Fixed bodies of the error answers: they never repeat what the request held.
inline constexpr std::string_view badDateMessage =
    "bad date: expected a decimal number of milliseconds since 1970";
inline constexpr std::string_view badVersionMessage =
    "bad version question: expected isCompatibleVersionAndroid/N or isCompatibleVersioniOS/N";
inline constexpr std::string_view catalogueUnavailableMessage = "catalogue unavailable";

// The lowest app version each platform still supports.
struct VersionMinimums {
    std::int64_t android = 40;
    std::int64_t iOS = 40;
};

// `question` is what follows "isCompatibleVersion": the platform, "/" and the version number.
Reply VersionReply(std::string_view question, const VersionMinimums& minimums);

// The catalogue is null while the catalogue file is missing or broken.
Reply ActiveBillsReply(const Catalogue* catalogue);
Reply BillsSinceReply(const Catalogue* catalogue, std::string_view date);
Reply AreNewDataReply(const Catalogue* catalogue, std::string_view date);

// A body that has the right type but cannot be read, for the fault of that name.
Reply MalformedReply(std::string_view faultPath);

// 200 with the bytes of `file` as they are, for the fault of that name (500 when it cannot be
// read), so that tests can hand a client any body they made.
Reply BodyFileReply(const std::string& file);

// The short answer of a status fault.
Reply FaultStatusReply(int status);

} // namespace catalogue_service
