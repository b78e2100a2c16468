/*
 * Takes one piece off the front per turn; the pieces are views into the caller's text and must not
 * outlive it.
 */
#include "engine/core/split.h"

namespace Daub {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const size_t end = text.find(separator);
        if (end != 0) parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

}  // namespace Daub
