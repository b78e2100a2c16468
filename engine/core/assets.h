// The read-only files that ship with the program.
#pragma once

#include <string>
#include <string_view>

namespace Daub::Assets {

// The full path of an asset such as "config/app.json", whether or not it exists.
std::string Path(std::string_view name);
// Throws a StartupError when the asset is missing.
std::string Read(std::string_view name);

}  // namespace Daub::Assets
