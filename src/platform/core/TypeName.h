// Readable type names for log lines and error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The demangled name without namespaces, e.g. "MenuManager".
std::string ReadableTypeName(const std::type_info& type);

template <class T> std::string TypeNameOf() {
    return ReadableTypeName(typeid(T));
}

} // namespace platform
