// The layers of src/ and the include edges they allow: every folder may include only the folders
// below it, so no include can run back up and close a cycle.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layering {

// Folder (as "platform/core", "browse", or "main" for src/main.cpp) to the folders it may
// include directly; what those may include is allowed too.
using LayerTable = std::map<std::string, std::set<std::string>>;

// The project's layers, bottom first.
const LayerTable& ProjectLayers();

// Every folder `folder` may include: its direct layers and all below them.
std::set<std::string> Reachable(const LayerTable& table, const std::string& folder);

// Folders of the table that can reach themselves; empty for a table without cycles.
std::vector<std::string> FoldersInCycles(const LayerTable& table);

struct IncludeEdge {
    std::string file;     // below src/, as "browse/Menu.cpp"
    std::string included; // as written, "platform/ui/Text.h"
    bool operator==(const IncludeEdge&) const = default;
};

// Files that may include a folder that their layer does not reach, as `file -> folder`.
using Exceptions = std::map<std::string, std::set<std::string>>;
const Exceptions& ProjectExceptions();

// The includes below `sourceRoot` (quoted ones naming a file of the tree) that the table does
// not allow, and files in folders the table does not know (with an empty `included`).
std::vector<IncludeEdge> ForbiddenIncludes(const std::filesystem::path& sourceRoot,
                                           const LayerTable& table, const Exceptions& exceptions);

} // namespace layering
