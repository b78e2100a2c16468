// A desktop has no store to rate in, so the flow succeeds and shows nothing.
#pragma once

#include "engine/core/log.h"
#include "platform/in_app_review.h"

namespace Daub {

class DesktopInAppReview final : public InAppReview {
public:
    std::shared_ptr<const Operation> RequestReviewFlow() override { return Succeeded(); }
    std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& /*reviewInfo*/) override {
        Log::Info("In-app review");
        return Succeeded();
    }

private:
    static std::shared_ptr<const Operation> Succeeded() {
        return std::make_shared<Operation>(Operation{.isDone = true});
    }
};

}  // namespace Daub
