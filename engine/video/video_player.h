// Plays a video file over and over, silently and in real time, into a texture. It decodes in the background.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/files/background_task.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Daub {

class VideoPlayer final : public Component {
public:
    // Always the same texture. It is opaque white until there is a frame to show.
    const std::shared_ptr<Texture>& TargetTexture() const { return texture; }

    // Stops, and begins to open another file. This also works while the object is inactive.
    void Prepare(const std::string& path);
    bool IsPreparing() const { return decoding && !decoding->IsDone(); }
    // Once it is prepared: whether the file gave a picture.
    bool CanPlay() const;
    void Play() { playing = true; }
    void Stop();

private:
    struct Stream;

    static std::shared_ptr<Texture> WhiteTexture();
    void Update() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<Texture> texture = WhiteTexture();
    // The worker's while `decoding` is not done.
    std::shared_ptr<Stream> stream;
    std::optional<BackgroundTask> decoding;
    bool playing = false;
    double shownSeconds = 0;
    double shownFor = 0;
};

}  // namespace Daub
