// The store's rating sheet inside the game. The store decides whether it is shown, and does not tell.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Daub {

class InAppReview {
public:
    // One step of the flow, to be polled.
    struct Operation {
        bool isDone = false;
        // The name of the error code.
        std::optional<std::string> error;
        // What a request yields, and a launch needs.
        std::string reviewInfo;
    };

    virtual ~InAppReview() = default;

    virtual std::shared_ptr<const Operation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

}  // namespace Daub
