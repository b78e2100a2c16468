/*
 * Turns the mangled name of a type into a readable one, by way of the ABI's demangler.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Daub {

std::string TypeName(const std::type_info& type) {
    // The demangler returns malloc memory, or null on failure.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    constexpr std::string_view OWN_NAMESPACE = "Daub::";
    if (name.starts_with(OWN_NAMESPACE)) name.erase(0, OWN_NAMESPACE.size());
    // Daub::Events::Init, already without its first part, ends as Events.Init.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

}  // namespace Daub
