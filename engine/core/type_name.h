// Readable class names, for log messages and for objects that are named after their class.
#pragma once

#include <string>
#include <typeinfo>

namespace Daub {

// Without the project's own namespace, and with points between the others: "Events.Core.Init".
std::string TypeName(const std::type_info& type);

}  // namespace Daub
