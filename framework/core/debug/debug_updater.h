// Hands out debug drawings for a time and takes them back when it is over. Drawings are reused, never destroyed.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace Daub::PInternal {

// Sits on the parent of all drawings. `Drawing` is the component that shows one.
template <class Drawing>
class DebugUpdater final : public Component {
public:
    // A duration of 0 lasts for this frame and a negative one for good; any other counts real seconds.
    Drawing& Get(const SceneObject& drawingTemplate, float duration) {
        if (pool.empty()) CollectExpired();
        std::erase_if(pool, [](const Ref<Drawing>& drawing) { return !drawing; });
        if (pool.empty()) pool.emplace_back(drawingTemplate.Instantiate(&Object()).template Get<Drawing>());

        Drawing& drawing = *pool.front();
        pool.pop_front();
        drawing.SetEnabled(true);
        inUse.push_back({drawing, Time::Frame(), duration, Time::UnscaledNow()});
        return drawing;
    }

private:
    struct Use {
        Ref<Drawing> drawing;
        int64_t startFrame = 0;
        float duration = 0;
        double startTime = 0;

        bool IsDead() const {
            if (duration == 0) return Time::Frame() > startFrame;
            return duration > 0 && startTime + duration <= Time::UnscaledNow();
        }
    };

    void Update() override { CollectExpired(); }

    // Nothing expires within a frame, so one look serves all of the frame's requests.
    void CollectExpired() {
        if (std::exchange(lastCheckedFrame, Time::Frame()) == Time::Frame()) return;
        for (const Use& use : inUse) {
            if (!use.IsDead() || !use.drawing) continue;
            use.drawing->SetEnabled(false);
            pool.push_back(use.drawing);
        }
        std::erase_if(inUse, [](const Use& use) { return use.IsDead(); });
    }

    std::vector<Use> inUse;
    std::deque<Ref<Drawing>> pool;
    int64_t lastCheckedFrame = -1;
};

}  // namespace Daub::PInternal
