// What the cross-promotion server says. What it leaves out stays as it was.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/cross_promotion/maelin_ad_data.h"

namespace Daub {

struct MaelinServerAnswer {
    std::optional<std::string> storePath;
    // Only an https address.
    std::optional<std::string> downloadPath;
    // Without the entries whose id is not a plain file name.
    std::optional<std::vector<MaelinAdData>> ads;

    // Nothing when the body is not the expected JSON.
    static std::optional<MaelinServerAnswer> Parse(std::string_view body);
};

}  // namespace Daub
