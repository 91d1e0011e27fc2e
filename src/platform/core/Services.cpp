/*
 * Keeps the service map in a function-local static, created on first use, whatever the order of
 * static initialization.
 */
#include "platform/core/Services.h"

namespace platform {

std::map<std::type_index, std::shared_ptr<void>>& Services::Registry() {
    static std::map<std::type_index, std::shared_ptr<void>> registry;
    return registry;
}

void Services::Clear() {
    Registry().clear();
}

} // namespace platform
