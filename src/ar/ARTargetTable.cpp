/*
 * Builds a map of spoken texts with an entry for each row of arTargetRows, even when the text file
 * fails. ReadDescriptions turns a missing, unparsable or wrongly shaped file into an empty JSON
 * object, so LoadSceneDescriptions needs no separate error path. In that case one line is logged
 * for the file and then one for each of the ten names looked up in it.
 */
#include "ar/ARTargetTable.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

#include <array>
#include <exception>
#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view trainText = "Aquí se muestra un tren. Esto es un mensaje de prueba.";
constexpr std::string_view jaguarText = "Aquí se muestra un jaguar. Esto es un mensaje de prueba.";

nlohmann::json ReadDescriptions() {
    static constexpr std::array<std::string_view, 1> json{".json"};
    const auto path = platform::FindResource(sceneDescriptionsResource, json);
    if (!path) {
        platform::LogError("missing text: " + std::string(sceneDescriptionsResource));
        return nlohmann::json::object();
    }
    try {
        nlohmann::json parsed = nlohmann::json::parse(platform::ReadTextFile(*path));
        // Valid JSON can also be an array or a plain value; only an object holds texts by name.
        if (parsed.is_object()) {
            return parsed;
        }
        platform::LogError(std::string(sceneDescriptionsResource) + ": not an object of texts");
    } catch (const std::exception& error) {
        platform::LogError(std::string(sceneDescriptionsResource) + ": " + error.what());
    }
    return nlohmann::json::object();
}

} // namespace

std::map<std::string, std::string, std::less<>> LoadSceneDescriptions() {
    const nlohmann::json texts = ReadDescriptions();
    std::map<std::string, std::string, std::less<>> descriptions;
    for (const ARTargetRow& row : arTargetRows) {
        const std::string name(row.targetName);
        // These two rows never consult the file, so an entry for "1000G_Anverso" in it would have
        // no effect.
        if (row.denomination == 1000) {
            descriptions[name] = std::string(row.isFront ? trainText : jaguarText);
            continue;
        }
        const auto found = texts.find(name);
        // The type is checked as well, because get<std::string>() throws on a number or null and
        // would end the whole load.
        if (found == texts.end() || !found->is_string()) {
            platform::LogError(std::string(sceneDescriptionsResource) + ": no description of " +
                               name);
            // The empty entry keeps the name in the map, so a lookup by a table name still finds
            // something.
            descriptions[name] = std::string();
            continue;
        }
        descriptions[name] = found->get<std::string>();
    }
    return descriptions;
}
