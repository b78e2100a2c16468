/*
 * Decoding runs one frame ahead: a background task fills `next` while the texture shows the frame
 * before it, and Update swaps the two once that frame has had its time. Prepare opens the file and
 * decodes the first frame, Play lets the clock run, and Stop turns the texture white again. The
 * stream passes back and forth between the worker and the caller, with CanPlay as the gate before
 * Update touches it.
 */
#include "engine/video/video_player.h"

#include <dlfcn.h>

#include "engine/time/time.h"
#include "engine/video/video_decoder.h"

namespace Daub {
namespace {

// Stands in where the frames' own times say nothing useful, as at the start of a loop.
constexpr double USUAL_FRAME_SECONDS = 1.0 / 30;
constexpr double LONGEST_FRAME_SECONDS = 2;

// Null without the module. It stays loaded for good.
std::unique_ptr<VideoDecoder> NewDecoder() {
    static void* const MODULE = dlopen("libdaub-video.so", RTLD_NOW | RTLD_LOCAL);
    void* create = MODULE ? dlsym(MODULE, "DaubNewVideoDecoder") : nullptr;
    return std::unique_ptr<VideoDecoder>(create ? reinterpret_cast<decltype(&DaubNewVideoDecoder)>(create)() : nullptr);
}

}  // namespace

struct VideoPlayer::Stream {
    std::unique_ptr<VideoDecoder> decoder;
    VideoFrame next;
    bool hasNext = false;
};

std::shared_ptr<Texture> VideoPlayer::WhiteTexture() {
    auto white = std::make_shared<Texture>();
    white->size = {1, 1};
    white->pixels.assign(4, UINT8_MAX);
    return white;
}

void VideoPlayer::Prepare(const std::string& path) {
    Stop();
    stream = std::make_shared<Stream>();
    decoding.emplace([work = stream, path] {
        work->decoder = NewDecoder();
        work->hasNext = work->decoder && work->decoder->Open(path.c_str()) && work->decoder->Decode(work->next);
    });
}

bool VideoPlayer::CanPlay() const {
    // IsDone has to be asked before `hasNext`, which the worker may still be writing.
    return decoding && decoding->IsDone() && stream->hasNext;
}

void VideoPlayer::Stop() {
    playing = false;
    decoding.reset();
    stream.reset();
    shownSeconds = 0;
    // Makes the first frame due at once, since no wait is longer than this.
    shownFor = LONGEST_FRAME_SECONDS;
    // The assignment below overwrites the revision too, so the count is carried on by hand.
    const int revision = texture->revision;
    *texture = *WhiteTexture();
    texture->revision = revision + 1;
}

void VideoPlayer::Update() {
    if (!playing) return;
    shownFor += Time::UnscaledDelta();
    if (!CanPlay()) return;
    const double gap = stream->next.seconds - shownSeconds;
    // Frames at 1.00 and 1.04 s are 0.04 s apart; if 0.05 s have passed, the new one is shown with
    // 0.01 s already counted.
    const double due = gap > 0 ? std::min(gap, LONGEST_FRAME_SECONDS) : USUAL_FRAME_SECONDS;
    if (shownFor < due) return;

    // What a slow frame has lost is not caught up with.
    shownFor = std::min(shownFor - due, USUAL_FRAME_SECONDS);
    shownSeconds = stream->next.seconds;
    texture->size = {stream->next.width, stream->next.height};
    texture->pixels.swap(stream->next.pixels);
    ++texture->revision;
    decoding.emplace([work = stream] { work->hasNext = work->decoder->Decode(work->next); });
}

}  // namespace Daub
