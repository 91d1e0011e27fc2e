#include "platform/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace platform {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces of the type itself, not those inside template arguments.
    const std::size_t end = name.find('<');
    const std::size_t cut = name.rfind("::", end == std::string::npos ? name.npos : end);
    if (cut != std::string::npos) {
        name.erase(0, cut + 2);
    }
    return name;
}

} // namespace platform
