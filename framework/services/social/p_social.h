// Hands things to the system's share sheet.
#pragma once

#include "platform/services.h"
#include "platform/share_sheet.h"

namespace Daub::PSocial {

// Returns at once.
inline void ShareImage(std::string path, std::string title, std::string subject, std::string text) {
    Service<ShareSheet>().Open({std::move(path), std::move(title), std::move(subject), std::move(text)});
}

}  // namespace Daub::PSocial
