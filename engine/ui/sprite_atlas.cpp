#include "engine/ui/sprite_atlas.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/startup_error.h"

namespace Daub {
namespace {

using Sprites = std::map<std::string, Sprite, std::less<>>;

constexpr int MAX_PAGE_SIZE = 4096;

// Pages are stored as they are uploaded, since decoding a compressed one would hold up the start.
std::shared_ptr<const Texture> ReadPage(std::istream& index, std::istream& pixels) {
    auto page = std::make_shared<Texture>();
    index >> page->size.x >> page->size.y;
    page->size = glm::clamp(page->size, 1, MAX_PAGE_SIZE);
    page->mipmaps = true;
    page->pixels.resize(size_t{4} * page->size.x * page->size.y);
    pixels.read(reinterpret_cast<char*>(page->pixels.data()), std::ssize(page->pixels));
    if (!pixels) throw StartupError("missing asset " + Assets::Path("atlas/pages.rgba"));
    return page;
}

Sprites ReadAtlas() {
    std::istringstream index(Assets::Read("atlas/index.txt"));
    std::ifstream pixels(Assets::Path("atlas/pages.rgba"), std::ios::binary);
    Sprites sprites;
    std::shared_ptr<const Texture> page;
    for (std::string kind; index >> kind;) {
        if (kind == "page") {
            page = ReadPage(index, pixels);
            continue;
        }
        std::string name;
        Rect region;
        float border = 0;
        index >> name >> region.min.x >> region.min.y >> region.size.x >> region.size.y >> border;
        sprites[name] = {page, region, Margin::All(border)};
        // At this density a border is 100 units wide, which is what the roundness of an image is reckoned from.
        if (border > 0) sprites[name].pixelsPerUnit = border;
    }
    return sprites;
}

}  // namespace

const Sprite& FindSprite(std::string_view name) {
    static const Sprites SPRITES = ReadAtlas();
    static const Sprite NONE;
    const auto found = SPRITES.find(name);
    if (found != SPRITES.end()) return found->second;
    Log::Error("There is no sprite \"{}\"", name);
    return NONE;
}

}  // namespace Daub
