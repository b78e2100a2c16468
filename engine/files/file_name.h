// The test that a name from outside has to pass before it becomes a part of a path.
#pragma once

#include <algorithm>
#include <string_view>

namespace Daub {

// Names one visible file, and cannot lead out of the folder that it is put in.
inline bool IsPlainFileName(std::string_view name) {
    // Leaves room for a backup's or a temporary file's suffix.
    constexpr size_t MAX_LENGTH = 200;
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name.size() <= MAX_LENGTH && name[0] != '.' && std::ranges::none_of(name, isForbidden);
}

}  // namespace Daub
