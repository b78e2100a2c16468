// A build step: packs the rendered pictures into atlas pages.
//
//     daub-pack-atlas PNG_FOLDER OUTPUT_FOLDER SVG...
//
// It writes pages.rgba, the pages' premultiplied pixels one after the other, and index.txt, with a line
// "page WIDTH HEIGHT" for each page followed by "sprite NAME X Y WIDTH HEIGHT BORDER" for each picture on it. The
// border, for slicing, is the SVG's attribute data-border.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include <stb_image.h>
#include <stb_rect_pack.h>

namespace {

namespace fs = std::filesystem;

constexpr int PAGE_SIZE = 2048;
// Pictures start on this grid and a whole cell apart, so that they stay separate down to the fourth mipmap.
constexpr int CELL = 16;
constexpr int CHANNELS = 4;

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    int border = 0;
    std::vector<unsigned char> pixels;
};

int BorderOf(const fs::path& svg) {
    const std::string attribute = "data-border=\"";
    std::string text;
    std::getline(std::ifstream(svg), text, '\0');
    const size_t at = text.find(attribute);
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + attribute.size()));
}

Picture Load(const fs::path& pngFolder, const fs::path& svg) {
    Picture picture{.name = svg.stem(), .border = BorderOf(svg)};
    const fs::path png = pngFolder / (picture.name + ".png");
    stbi_uc* pixels = stbi_load(png.c_str(), &picture.width, &picture.height, nullptr, CHANNELS);
    if (!pixels) throw std::runtime_error("cannot read " + png.string());
    picture.pixels.assign(pixels, pixels + ptrdiff_t{CHANNELS} * picture.width * picture.height);
    stbi_image_free(pixels);
    for (size_t i = 0; i < picture.pixels.size(); i += CHANNELS) {
        for (size_t c = i; c < i + 3; ++c) picture.pixels[c] = (picture.pixels[c] * picture.pixels[i + 3] + 127) / 255;
    }
    return picture;
}

// Takes the cells that fit on one page out of `waiting`.
std::vector<stbrp_rect> PackPage(std::vector<stbrp_rect>& waiting) {
    constexpr int SIDE = PAGE_SIZE / CELL - 1;
    stbrp_context context;
    std::vector<stbrp_node> nodes(SIDE);
    stbrp_init_target(&context, SIDE, SIDE, nodes.data(), SIDE);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    std::vector<stbrp_rect> packed;
    std::ranges::copy_if(waiting, std::back_inserter(packed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& cells) { return cells.was_packed != 0; });
    if (packed.empty()) throw std::runtime_error("a picture is larger than an atlas page");
    return packed;
}

void WritePage(const std::vector<Picture>& pictures, const std::vector<stbrp_rect>& places, std::ostream& index,
               std::ostream& pages) {
    int height = 0;
    for (const stbrp_rect& place : places) height = std::max(height, (place.y + place.h + 1) * CELL);
    index << "page " << PAGE_SIZE << ' ' << height << '\n';
    std::vector<char> page(size_t{CHANNELS} * PAGE_SIZE * height);
    for (const stbrp_rect& place : places) {
        const Picture& picture = pictures[place.id];
        const int x = (place.x + 1) * CELL;
        const int y = (place.y + 1) * CELL;
        const size_t rowBytes = size_t{CHANNELS} * picture.width;
        for (int row = 0; row < picture.height; ++row) {
            std::copy_n(&picture.pixels[row * rowBytes], rowBytes,
                        &page[size_t{CHANNELS} * ((y + row) * PAGE_SIZE + x)]);
        }
        index << "sprite " << picture.name << ' ' << x << ' ' << y << ' ' << picture.width << ' ' << picture.height
              << ' ' << picture.border << '\n';
    }
    pages.write(page.data(), std::ssize(page));
}

void Pack(const std::vector<fs::path>& arguments) {
    if (arguments.size() < 3) throw std::runtime_error("usage: PNG_FOLDER OUTPUT_FOLDER SVG...");
    const auto cellsFor = [](int pixels) { return (pixels + CELL - 1) / CELL + 1; };
    std::vector<Picture> pictures;
    std::vector<stbrp_rect> waiting;
    for (size_t i = 2; i < arguments.size(); ++i) {
        const Picture& picture = pictures.emplace_back(Load(arguments[0], arguments[i]));
        waiting.push_back(
            {.id = static_cast<int>(waiting.size()), .w = cellsFor(picture.width), .h = cellsFor(picture.height)});
    }
    fs::create_directories(arguments[1]);
    std::ofstream index(arguments[1] / "index.txt");
    std::ofstream pages(arguments[1] / "pages.rgba", std::ios::binary);
    while (!waiting.empty()) WritePage(pictures, PackPage(waiting), index, pages);
    if (!index.flush() || !pages.flush()) throw std::runtime_error("cannot write to " + arguments[1].string());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Pack({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "daub-pack-atlas: " << error.what() << '\n';
        return 1;
    }
}
