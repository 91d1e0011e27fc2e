/*
 * Reads the fault file in full on each call but parses it only when its text differs from the last
 * text seen; otherwise the cached rules are returned as a copy.
 */
#include "catalogue-service/FaultControlFile.h"

#include "catalogue-service/PrintableText.h"
#include "platform/core/Log.h"

#include <fstream>
#include <sstream>

namespace catalogue_service {

FaultControlFile::FaultControlFile(std::filesystem::path path) : path(std::move(path)) {}

std::vector<FaultRule> FaultControlFile::Rules() {
    std::string text;
    if (std::ifstream file(path, std::ios::binary); file) {
        std::ostringstream content;
        content << file.rdbuf();
        text = content.str();
    }
    std::lock_guard lock(mutex);
    // A missing file leaves the text empty, so deleting the file also drops the rules cached from
    // it.
    if (text != lastText) {
        FaultFileRules parsed = ParseFaultFile(text);
        for (const std::string& error : parsed.errors) {
            platform::LogError("fault file " + PrintableText(path.string()) + ", " +
                               PrintableText(error));
        }
        lastText = std::move(text);
        lastRules = std::move(parsed.rules);
    }
    return lastRules;
}

} // namespace catalogue_service
