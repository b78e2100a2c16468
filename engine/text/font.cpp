#include "engine/text/font.h"

#include <string>
#include <unordered_map>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/core/assets.h"
#include "engine/core/run_state.h"
#include "engine/core/startup_error.h"
#include "engine/text/distance_field.h"

namespace Daub {
namespace {

constexpr const char* FONT_ASSET = "fonts/Quicksand-Bold.ttf";
constexpr int TEXELS_PER_EM = 48;
constexpr int SPREAD = static_cast<int>(TEXELS_PER_EM * Font::FIELD_RANGE / 2);
constexpr int TEXTURE_SIZE = 1024;
constexpr int CURVE_STEPS = 5;
constexpr float SUBPIXELS = 64;

// Turns an outline into straight edges, in texels.
struct Flattener {
    std::vector<Edge> edges;
    Vec2 pen{0};

    static Vec2 Point(const FT_Vector* point) { return Vec2(point->x, point->y) / SUBPIXELS; }
    static Flattener& From(void* user) { return *static_cast<Flattener*>(user); }

    int MoveTo(Vec2 to) {
        pen = to;
        return 0;
    }
    int LineTo(Vec2 to) {
        edges.push_back({pen, to});
        return MoveTo(to);
    }
    int CurveTo(Vec2 control, Vec2 to) {
        const Vec2 from = pen;
        for (int step = 1; step <= CURVE_STEPS; ++step) {
            const float t = static_cast<float>(step) / CURVE_STEPS;
            LineTo(step == CURVE_STEPS ? to : Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
        }
        return 0;
    }
};

std::vector<Edge> Flatten(FT_Outline& outline) {
    using F = Flattener;
    using Point = const FT_Vector*;
    const FT_Outline_Funcs steps{
        .move_to = [](Point to, void* user) { return F::From(user).MoveTo(F::Point(to)); },
        .line_to = [](Point to, void* user) { return F::From(user).LineTo(F::Point(to)); },
        .conic_to = [](Point via, Point to, void* user) { return F::From(user).CurveTo(F::Point(via), F::Point(to)); },
        // A TrueType font has no cubic curves.
        .cubic_to = [](Point, Point, Point to, void* user) { return F::From(user).LineTo(F::Point(to)); },
    };
    Flattener flattener;
    FT_Outline_Decompose(&outline, &steps, &flattener);
    return std::move(flattener.edges);
}

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

}  // namespace

struct Font::Face {
    std::string file = Assets::Read(FONT_ASSET);
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    // Released with the library.
    FT_Face outlines = nullptr;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    std::unordered_map<uint32_t, Glyph> glyphs;
};

Font::Font() : face(std::make_unique<Face>()) {
    const std::string& file = face->file;
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    face->library.reset(library);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    if (FT_New_Memory_Face(library, bytes, std::ssize(file), 0, &face->outlines) != 0) {
        throw StartupError("damaged asset " + Assets::Path(FONT_ASSET));
    }
    FT_Set_Pixel_Sizes(face->outlines, 0, TEXELS_PER_EM);

    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    face->shaper.reset(hb_font_create(tables.get()));

    texture->format = Texture::Format::SINGLE_CHANNEL;
    texture->size = Vec2i(TEXTURE_SIZE);
    texture->pixels.resize(size_t{TEXTURE_SIZE} * TEXTURE_SIZE);
}

Font::~Font() = default;

Font& Font::Current() {
    return RunState<Font>();
}

void Font::Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) {
    hb_buffer_t* buffer = face->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    // Ligatures clot once the letters are thickened.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(face->shaper.get(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float unitsPerEm = face->outlines->units_per_EM;
    glyphs.clear();
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster,
                          Vec2(places[i].x_offset, places[i].y_offset) / unitsPerEm,
                          static_cast<float>(places[i].x_advance) / unitsPerEm});
    }
}

const Font::Glyph& Font::GlyphOf(uint32_t id) {
    const auto known = face->glyphs.find(id);
    return known != face->glyphs.end() ? known->second : face->glyphs.emplace(id, MakeGlyph(id)).first->second;
}

Font::Glyph Font::MakeGlyph(uint32_t id) {
    if (FT_Load_Glyph(face->outlines, id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const std::vector<Edge> edges = Flatten(face->outlines->glyph->outline);
    if (edges.empty()) return {};

    const DistanceField field = MakeDistanceField(edges, SPREAD);
    const Vec2i place = Reserve(field.size);
    for (ptrdiff_t row = 0; row < field.size.y; ++row) {
        std::copy_n(field.values.begin() + (field.size.y - 1 - row) * field.size.x, field.size.x,
                    texture->pixels.begin() + (place.y + row) * TEXTURE_SIZE + place.x);
    }
    ++texture->revision;
    constexpr float EM = TEXELS_PER_EM;
    return {{Vec2(field.origin) / EM, Vec2(field.size) / EM}, {place, field.size}};
}

Vec2i Font::Reserve(Vec2i size) {
    if (shelfCursor.x + size.x > TEXTURE_SIZE) shelfCursor = {0, shelfCursor.y + std::exchange(shelfHeight, 0)};
    if (shelfCursor.y + size.y > texture->size.y) {
        texture->size.y += TEXTURE_SIZE;
        texture->pixels.resize(size_t{TEXTURE_SIZE} * texture->size.y);
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(shelfCursor, shelfCursor + Vec2i(size.x, 0));
}

}  // namespace Daub
