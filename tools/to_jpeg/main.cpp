// A build step: turns an opaque picture into a JPEG file.
//
//     daub-to-jpeg INPUT.png OUTPUT.jpg

#include <iostream>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

// Exits with 2 on a wrong argument count and 1 when reading or writing fails, so the calling build
// step can tell.
int main(int argc, char** argv) {
    constexpr int CHANNELS = 3;
    constexpr int QUALITY = 92;
    if (argc != 3) {
        std::cerr << "usage: daub-to-jpeg INPUT.png OUTPUT.jpg\n";
        return 2;
    }
    int width = 0;
    int height = 0;
    // Forcing three channels drops any alpha and expands grey, so rows are width * 3 bytes, as the
    // writer expects.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(argv[1], &width, &height, nullptr, CHANNELS),
                                                           stbi_image_free);
    // A failed load leaves null, which skips the write.
    if (!pixels || stbi_write_jpg(argv[2], width, height, CHANNELS, pixels.get(), QUALITY) == 0) {
        std::cerr << "daub-to-jpeg: could not turn " << argv[1] << " into " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
