// The door to the video module. The decoding libraries are many and slow to load, so they live in a shared object of
// their own, which is loaded when the first video is opened.
#pragma once

#include <cstdint>
#include <vector>

namespace Daub {

struct VideoFrame {
    int width = 0;
    int height = 0;
    // Opaque RGBA, rows from the top.
    std::vector<uint8_t> pixels;
    // From the start of the video.
    double seconds = 0;
};

// Usable from any one thread at a time.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    // Reads this one file as plain video, and follows no reference inside it.
    virtual bool Open(const char* path) = 0;
    // After the last frame comes the first again. Answers false when there is none to be had.
    virtual bool Decode(VideoFrame& frame) = 0;
};

// The module's one export. The caller owns the result.
extern "C" VideoDecoder* DaubNewVideoDecoder();

}  // namespace Daub
