/*
 * Queues requests for the picture and saves it once for each of them when Deliver is called,
 * telling the requester through a status that both share.
 */
#include "engine/render/screen_capture.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/render/textures.h"

namespace Daub::ScreenCapture {
namespace {

struct Order {
    std::string path;
    std::shared_ptr<Status> status;
};

std::vector<Order>& Orders() {
    return RunState<std::vector<Order>>();
}

}  // namespace

std::shared_ptr<const Status> Request(std::string path) {
    Orders().push_back({std::move(path), std::make_shared<Status>(Status::PENDING)});
    return Orders().back().status;
}

bool IsPending() {
    return !Orders().empty();
}

void Deliver(const Texture& picture) {
    // The queue is emptied before the saving starts, so each order is tried once and a failed one
    // does not come back.
    for (const Order& order : std::exchange(Orders(), {})) {
        const bool saved = Textures::SavePng(picture, order.path);
        if (!saved) Log::Error("Could not save the screen capture {}", order.path);
        *order.status = saved ? Status::SAVED : Status::FAILED;
    }
}

}  // namespace Daub::ScreenCapture
