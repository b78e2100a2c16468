// Puts links together.
#pragma once

#include <string>
#include <string_view>

namespace Daub::LinkText {

// Percent-encodes a value, so that it stays one value wherever in a link it goes.
std::string Escape(std::string_view value);
// "scheme://target?key=value", with the value escaped.
std::string ForApp(std::string_view scheme, std::string_view target, std::string_view key, std::string_view value);
// A secure web link. Values in the path must have been escaped.
std::string ForWeb(std::string_view host, std::string_view path);

}  // namespace Daub::LinkText
