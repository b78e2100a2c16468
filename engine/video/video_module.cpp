// The video module: a VideoDecoder on FFmpeg. It is built apart from the engine and uses nothing of it.

#include <algorithm>
#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/video/video_decoder.h"

namespace Daub {
namespace {

// Containers that hold their streams themselves, unlike playlists and scripts.
constexpr const char* PLAIN_FORMATS = "mov,mp4,matroska,webm,avi";
// Given to the codec as its limit on the pixels of a picture.
constexpr int64_t MAX_SOURCE_PIXELS = int64_t{4096} * 4096;
// Videos are shown small, so larger ones are scaled down as they are decoded.
constexpr int MAX_SIDE = 640;
// The scaler's vector code may write a little past the last row.
constexpr size_t SCALER_SLACK = 64;

// FFmpeg's release functions take the address of the handle, in order to null it. Here that is the
// deleter's own copy.
template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, decltype([](T* handle) { RELEASE(&handle); })>;

// FFmpeg calls this when a container asks for another file. The video itself does not pass through
// here, as it is opened beforehand and handed over as `pb`.
int RefuseFurtherFiles(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

class FfmpegDecoder final : public VideoDecoder {
public:
    bool Open(const char* path) override {
        av_log_set_level(AV_LOG_QUIET);
        return OpenContainer(path) && OpenStream();
    }

    // When no picture comes, it rewinds and tries once more, so a video without any decodable
    // picture ends in false and not in a loop.
    bool Decode(VideoFrame& frame) override {
        if (!ReceivePicture()) {
            // A codec that has been drained takes no more packets until it is flushed.
            avcodec_flush_buffers(codec.get());
            if (av_seek_frame(container.get(), stream, 0, AVSEEK_FLAG_BACKWARD) < 0 || !ReceivePicture()) return false;
        }
        // A missing timestamp is a huge negative number and becomes 0. A stamp of 1800 in a time
        // base of 1/600 is 3 seconds.
        const int64_t stamp = std::max<int64_t>(picture->best_effort_timestamp, 0);
        frame.seconds = static_cast<double>(stamp) * av_q2d(container->streams[stream]->time_base);
        return Convert(frame);
    }

private:
    bool OpenContainer(const char* path) {
        AVIOContext* opened = nullptr;
        // The prefix keeps a path with a colon in it from being read as another protocol.
        if (avio_open(&opened, (std::string("file:") + path).c_str(), AVIO_FLAG_READ) < 0) return false;
        file.reset(opened);

        AVFormatContext* context = avformat_alloc_context();
        context->pb = file.get();
        context->io_open = RefuseFurtherFiles;
        // The context frees this string along with itself, so it needs a copy from FFmpeg's
        // allocator.
        context->format_whitelist = av_strdup(PLAIN_FORMATS);
        // Releases the context itself when it fails.
        if (avformat_open_input(&context, "", nullptr, nullptr) < 0) return false;
        container.reset(context);
        return true;
    }

    bool OpenStream() {
        const AVCodec* kind = nullptr;
        stream = av_find_best_stream(container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
        if (stream < 0) return false;
        codec.reset(avcodec_alloc_context3(kind));
        // Set before the codec is opened and sees any data.
        codec->max_pixels = MAX_SOURCE_PIXELS;
        return avcodec_parameters_to_context(codec.get(), container->streams[stream]->codecpar) >= 0 &&
               avcodec_open2(codec.get(), kind, nullptr) >= 0;
    }

    // Feeds packets to the codec until it yields a picture. One packet need not give one picture,
    // as codecs may hold several back to reorder them.
    bool ReceivePicture() {
        int result = 0;
        while ((result = avcodec_receive_frame(codec.get(), picture.get())) == AVERROR(EAGAIN)) {
            const bool atEnd = av_read_frame(container.get(), packet.get()) < 0;
            // At the end, or when reading fails, a null packet makes the codec give out the
            // pictures it still holds. Sending it again fails, which also ends the loop.
            if (atEnd && avcodec_send_packet(codec.get(), nullptr) < 0) return false;
            // The result is ignored, so a packet that the codec rejects is skipped and the next
            // one read.
            if (!atEnd && packet->stream_index == stream) avcodec_send_packet(codec.get(), packet.get());
            av_packet_unref(packet.get());
        }
        return result >= 0;
    }

    bool Convert(VideoFrame& frame) {
        // Including MAX_SIDE here keeps small pictures at their size: 1920 x 1080 becomes 640 x
        // 360, while 320 x 200 stays. The lower bound of 1 below is for very thin pictures, whose
        // short side would round down to 0.
        const int longest = std::max({picture->width, picture->height, MAX_SIDE});
        frame.width = std::max(picture->width * MAX_SIDE / longest, 1);
        frame.height = std::max(picture->height * MAX_SIDE / longest, 1);
        // The call takes over the old context and either reuses or frees it, hence release() and
        // not get().
        scaler.reset(sws_getCachedContext(scaler.release(), picture->width, picture->height,
                                          static_cast<AVPixelFormat>(picture->format), frame.width, frame.height,
                                          AV_PIX_FMT_RGB0, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) return false;

        const int strides[4] = {4 * frame.width};
        const size_t size = static_cast<size_t>(strides[0]) * frame.height;
        frame.pixels.resize(size + SCALER_SLACK);
        uint8_t* const planes[4] = {frame.pixels.data()};
        sws_scale(scaler.get(), picture->data, picture->linesize, 0, picture->height, planes, strides);
        frame.pixels.resize(size);
        // The scaler leaves the fourth byte of RGB0 undefined, but a frame promises opaque pixels.
        for (size_t alpha = 3; alpha < size; alpha += 4) frame.pixels[alpha] = UINT8_MAX;
        return true;
    }

    // Declared before the container, and so destroyed after it: the container reads through this
    // file but does not close one that it was given.
    Owned<AVIOContext, avio_closep> file;
    Owned<AVFormatContext, avformat_close_input> container;
    Owned<AVCodecContext, avcodec_free_context> codec;
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> picture{av_frame_alloc()};
    // Unlike the handles above, this one is freed by a function that takes the pointer itself.
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> scaler{nullptr, sws_freeContext};
    int stream = -1;
};

}  // namespace

VideoDecoder* DaubNewVideoDecoder() {
    return new FfmpegDecoder();
}

}  // namespace Daub
