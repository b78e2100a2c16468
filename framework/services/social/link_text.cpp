/*
 * Builds links as plain text, escaping the query value of an app link and taking the other parts
 * as they are given.
 */
#include "framework/services/social/link_text.h"

#include <cctype>

#include <fmt/core.h>

namespace Daub::LinkText {

std::string Escape(std::string_view value) {
    std::string escaped;
    for (const unsigned char c : value) {
        const bool isUnreserved = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
        // A space becomes %20. Escape a value only once, or its percent signs turn into %25.
        escaped += isUnreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string ForApp(std::string_view scheme, std::string_view target, std::string_view key, std::string_view value) {
    return fmt::format("{}://{}?{}={}", scheme, target, key, Escape(value));
}

std::string ForWeb(std::string_view host, std::string_view path) {
    return fmt::format("https://{}{}", host, path);
}

}  // namespace Daub::LinkText
