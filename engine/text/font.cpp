/*
 * Splits text into runs by face, shapes each run with HarfBuzz, and paints a distance field for
 * each glyph into one shared texture. Shape hands out ids that pack a face's number with a glyph's
 * index; GlyphOf unpacks an id, makes the glyph the first time it is asked for and keeps it.
 * Fallback faces are opened as characters call for them and are only ever added to the list, so an
 * id stays good as long as the Font. One buffer and one run list serve all calls without a lock,
 * so calls on a Font must not overlap.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <hb.h>

#include "engine/core/assets.h"
#include "engine/core/run_state.h"
#include "engine/core/startup_error.h"
#include "engine/text/distance_field.h"
#include "engine/text/fallback_faces.h"

namespace Daub {
namespace {

constexpr const char* FONT_ASSET = "fonts/Quicksand-Bold.ttf";
constexpr int TEXELS_PER_EM = 48;
// Half the field's range lies on each side of the outline: 48 * 0.5 / 2 = 12 texels, a quarter of
// an em.
constexpr int SPREAD = static_cast<int>(TEXELS_PER_EM * Font::FIELD_RANGE / 2);
// The texture's fixed width, and the step by which its height grows.
constexpr int TEXTURE_SIZE = 1024;
constexpr int CURVE_STEPS = 5;
// FreeType gives outline coordinates in 64ths of a texel.
constexpr float SUBPIXELS = 64;

// Turns an outline into straight edges, in texels.
struct Flattener {
    std::vector<Edge> edges;
    Vec2 pen{0};

    static Vec2 Point(const FT_Vector* point) { return Vec2(point->x, point->y) / SUBPIXELS; }
    static Flattener& From(void* user) { return *static_cast<Flattener*>(user); }

    // The steps return 0 because FT_Outline_Decompose stops at any other value.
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
            // The last step lands on `to` itself, so that rounding leaves no gap before the next
            // edge.
            LineTo(step == CURVE_STEPS ? to : Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
        }
        return 0;
    }
    // The outlines of a fallback face may be cubic.
    int CurveTo(Vec2 first, Vec2 second, Vec2 to) {
        const Vec2 from = pen;
        for (int step = 1; step <= CURVE_STEPS; ++step) {
            const float t = static_cast<float>(step) / CURVE_STEPS;
            const Vec2 near = Lerp(Lerp(from, first, t), Lerp(first, second, t), t);
            const Vec2 far = Lerp(Lerp(first, second, t), Lerp(second, to, t), t);
            LineTo(step == CURVE_STEPS ? to : Lerp(near, far, t));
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
        .cubic_to = [](Point first, Point second, Point to,
                       void* user) { return F::From(user).CurveTo(F::Point(first), F::Point(second), F::Point(to)); },
    };
    Flattener flattener;
    FT_Outline_Decompose(&outline, &steps, &flattener);
    // A plain return would copy the edges, since they are a member of a local and not the local
    // itself.
    return std::move(flattener.edges);
}

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

// A glyph's id holds its face above these bits.
constexpr int FACE_SHIFT = 24;
// With 24 bits for the glyph, 8 are left for the face, so at most 256 faces fit. Glyph 5 of face 2
// has the id 2 * 16777216 + 5 = 33554437.
constexpr uint32_t GLYPH_MASK = (1U << FACE_SHIFT) - 1;
constexpr size_t MAX_FACES = size_t{1} << (32 - FACE_SHIFT);

hb_unicode_general_category_t CategoryOf(uint32_t character) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
}

bool IsMark(uint32_t character) {
    const hb_unicode_general_category_t category = CategoryOf(character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Such as a line break or a joiner: nothing to draw.
bool IsControl(uint32_t character) {
    const hb_unicode_general_category_t category = CategoryOf(character);
    return category == HB_UNICODE_GENERAL_CATEGORY_CONTROL || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

// Puts the characters of part of a text into the buffer, whose clusters then give their bytes in the whole text.
std::span<const hb_glyph_info_t> Fill(hb_buffer_t* buffer, std::string_view text, size_t begin, size_t end) {
    // Clearing also drops the direction, script and language, so these have to be set after a
    // fill, not before.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    unsigned count = 0;
    // The span looks into the buffer itself, and holds only until the buffer is next filled or
    // shaped.
    const hb_glyph_info_t* characters = hb_buffer_get_glyph_infos(buffer, &count);
    return {characters, count};
}

bool IsRightToLeft(uint32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    // Digits and punctuation belong to no single script and count as left to right.
    return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
}

}  // namespace

struct Font::Face {
    FallbackFaces::FaceFile file;
    // The game's typeface comes from the assets; a fallback's file is mapped.
    std::string bytes;
    // The two handles below read the font data in place through this blob, which for the game's
    // typeface points into `bytes`. Members are destroyed from last to first, so the order of
    // these fields keeps the data alive until its readers are gone.
    Owned<hb_blob_t, hb_blob_destroy> blob;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 1;
    // Ems of the game's typeface in one of this face's. A fallback is scaled so that its capitals stand as high.
    float scale = 1;
    // The upright stroke of its capital I, in 64ths of a texel: 0 where it has none.
    FT_Pos stem = 0;
    // How much a fallback's strokes are thickened, in 64ths of a texel, to be as heavy as the game's typeface.
    FT_Pos emboldening = 0;

    // Needs `blob`. A fallback is matched to the game's typeface.
    bool Open(FT_Library library, const Face* typeface) {
        unsigned length = 0;
        const char* data = hb_blob_get_data(blob.get(), &length);
        FT_Face handle = nullptr;
        if (length == 0 ||
            FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data), length, file.index, &handle) != 0) {
            return false;
        }
        // Owned from here on, so that the early return below releases it too.
        outlines.reset(handle);
        if (!FT_IS_SCALABLE(handle) || handle->units_per_EM == 0) return false;
        unitsPerEm = handle->units_per_EM;
        const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(handle, FT_SFNT_OS2));
        int texelsPerEm = TEXELS_PER_EM;
        if (typeface && metrics && metrics->sCapHeight > 0) {
            // With 1000 units to the em and capitals 600 high, this gives 48 * 0.7 * 1000 / 600 =
            // 56 texels, and a scale of 56 / 48 = 1.17. The scale is taken from the rounded size,
            // so that advances agree with the outlines.
            texelsPerEm = static_cast<int>(std::lround(TEXELS_PER_EM * CAP_HEIGHT * unitsPerEm / metrics->sCapHeight));
        }
        FT_Set_Pixel_Sizes(handle, 0, texelsPerEm);
        scale = static_cast<float>(texelsPerEm) / TEXELS_PER_EM;
        // Measured after the size is set, because the outline is loaded at that size.
        stem = StemWidth();
        // A stem of 320 beside the typeface's 384 is thickened by 64, one whole texel. A face that
        // is already heavier gets 0 and is not thinned.
        if (typeface && stem > 0) emboldening = std::max(typeface->stem - stem, FT_Pos{0});
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), file.index));
        // The font holds its own reference to the tables, so ours may end here. No scale is set on
        // it, so HarfBuzz answers in the face's own units.
        shaper.reset(hb_font_create(tables.get()));
        return true;
    }

    FT_Pos StemWidth() const {
        const FT_UInt glyph = FT_Get_Char_Index(outlines.get(), 'I');
        if (glyph == 0 || FT_Load_Glyph(outlines.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return 0;
        FT_BBox box;
        FT_Outline_Get_CBox(&outlines->glyph->outline, &box);
        return box.xMax - box.xMin;
    }

    // Loads the outline of a glyph into the face's slot.
    FT_Outline* Outline(uint32_t glyph) const {
        // The result points into the slot and holds until this face loads another glyph. Loading
        // afresh each time also keeps the thickening from adding up.
        if (FT_Load_Glyph(outlines.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
        FT_Outline* outline = &outlines->glyph->outline;
        if (emboldening > 0) {
            FT_Outline_EmboldenXY(outline, emboldening, emboldening);
            // It grows to the upper right.
            FT_Outline_Translate(outline, -emboldening / 2, -emboldening / 2);
        }
        return outline;
    }
};

struct Font::Faces {
    // Comes before the list so that it is destroyed after the faces: FT_Done_FreeType frees any
    // face still open, and FT_Done_Face must not run on one after that.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    // The game's typeface first, then the fallbacks in the order they were first needed.
    std::vector<std::unique_ptr<Face>> list;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    FallbackFaces fallbacks;
    // The face of each character that the game's typeface lacks: 0 where no face has it.
    std::unordered_map<uint32_t, uint32_t> standIns;
    // Keyed by the whole id. GlyphOf hands out references into this map, which stay valid while it
    // grows.
    std::unordered_map<uint32_t, Glyph> glyphs;
    struct Run {
        uint32_t face = 0;
        uint32_t byte = 0;
    };
    std::vector<Run> runs;
};

Font::Font() : faces(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    faces->library.reset(library);

    auto& face = *faces->list.emplace_back(std::make_unique<Face>());
    face.bytes = Assets::Read(FONT_ASSET);
    // The blob does not copy, so `bytes` must stay unchanged while the face lives.
    face.blob.reset(hb_blob_create(face.bytes.data(), face.bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    if (!face.Open(library, nullptr)) throw StartupError("damaged asset " + Assets::Path(FONT_ASSET));

    texture->format = Texture::Format::SINGLE_CHANNEL;
    texture->size = Vec2i(TEXTURE_SIZE);
    // Zero stands for far outside an outline, so unused texels read as empty.
    texture->pixels.resize(size_t{TEXTURE_SIZE} * TEXTURE_SIZE);
}

Font::~Font() = default;

Font& Font::Current() {
    return RunState<Font>();
}

uint32_t Font::FaceOf(uint32_t id) {
    return id >> FACE_SHIFT;
}

bool Font::IsPlaceholder(uint32_t id) {
    // Glyph 0 is what a font shows for a character it lacks, so the low 24 bits decide, whichever
    // the face.
    return (id & GLYPH_MASK) == 0;
}

bool Font::Has(uint32_t face, uint32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(faces->list[face]->shaper.get(), character, &glyph) != 0;
}

uint32_t Font::FaceFor(uint32_t character, uint32_t previous) {
    // A control stays in its run, and a mark keeps to the letter that it sits on where it can.
    if (IsControl(character)) return previous;
    // Staying in the fallback, even where the game's typeface has the mark too, lets the letter
    // and its mark be shaped together. After a letter in face 0 the line below gives the same
    // result.
    if (previous != 0 && IsMark(character) && Has(previous, character)) return previous;
    return Has(0, character) ? 0 : StandInFor(character);
}

uint32_t Font::StandInFor(uint32_t character) {
    const auto known = faces->standIns.find(character);
    if (known != faces->standIns.end()) return known->second;
    uint32_t chosen = 0;
    const std::optional<FallbackFaces::FaceFile> file = faces->fallbacks.Find(character);
    if (file) {
        // Many characters lead to the same file, which is opened once and then shared under its
        // number.
        const auto open = std::ranges::find(faces->list, *file, &Face::file);
        if (open != faces->list.end()) {
            chosen = open - faces->list.begin();
        } else if (faces->list.size() < MAX_FACES) {
            auto face = std::make_unique<Face>();
            face->file = *file;
            face->blob.reset(hb_blob_create_from_file_or_fail(file->path.c_str()));
            // Only a face that opened joins the list. Its number is the list's size before it is
            // added.
            if (face->blob && face->Open(faces->library.get(), faces->list.front().get())) {
                chosen = faces->list.size();
                faces->list.push_back(std::move(face));
            }
        }
    }
    // A 0 is kept as well, so that a character without a face is searched for only once.
    faces->standIns.emplace(character, chosen);
    return chosen;
}

void Font::Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) {
    glyphs.clear();
    hb_buffer_t* buffer = faces->buffer.get();
    std::vector<Faces::Run>& runs = faces->runs;
    runs.clear();
    // This first fill only sorts characters into runs. For "a", a two-byte character of face 1 and
    // "b", the runs start at bytes 0, 1 and 3, in faces 0, 1 and 0. Nothing called in the loop may
    // touch the buffer, as the loop reads from it.
    for (const hb_glyph_info_t& character : Fill(buffer, text, 0, text.size())) {
        const uint32_t face = FaceFor(character.codepoint, runs.empty() ? 0 : runs.back().face);
        if (runs.empty() || runs.back().face != face) runs.push_back({face, character.cluster});
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        // The buffer already holds a text that is all one run.
        if (runs.size() > 1) Fill(buffer, text, runs[i].byte, i + 1 < runs.size() ? runs[i + 1].byte : text.size());
        // Shaping turns the buffer's characters into glyphs, which is why each of several runs
        // needs its own fill.
        ShapeRun(runs[i].face, glyphs);
    }
}

void Font::ShapeRun(uint32_t face, std::vector<ShapedGlyph>& glyphs) {
    const Face& shaping = *faces->list[face];
    hb_buffer_t* buffer = faces->buffer.get();
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    if (face == 0) hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    // Fills in only what is still unset: the language, and for a fallback the script, which it
    // takes from the run's characters.
    hb_buffer_guess_segment_properties(buffer);
    // Ligatures clot once the letters are thickened.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(shaping.shaper.get(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A larger scale means fewer units to the em: 1000 / (56 / 48) = 857, so an advance of 600
    // units becomes 0.7 em.
    const float unitsPerEm = shaping.unitsPerEm / shaping.scale;
    // Thickened letters need that much more room.
    const float widening = static_cast<float>(shaping.emboldening) / SUBPIXELS / TEXELS_PER_EM;
    for (unsigned i = 0; i < count; ++i) {
        const float advance = static_cast<float>(places[i].x_advance) / unitsPerEm;
        // After shaping, `codepoint` holds a glyph index. A mark with no advance gets no widening,
        // or it would push the next letter away.
        glyphs.push_back({face << FACE_SHIFT | infos[i].codepoint, infos[i].cluster,
                          Vec2(places[i].x_offset, places[i].y_offset) / unitsPerEm,
                          advance > 0 ? advance + widening : advance});
    }
}

bool Font::CanDraw(std::string_view text) {
    // Overwrites the shared buffer and may open fallback faces, which a later Shape then finds
    // ready. An empty text passes.
    return std::ranges::all_of(Fill(faces->buffer.get(), text, 0, text.size()), [this](const hb_glyph_info_t& info) {
        return !IsRightToLeft(info.codepoint) && (Has(0, info.codepoint) || StandInFor(info.codepoint) != 0);
    });
}

const Font::Glyph& Font::GlyphOf(uint32_t id) {
    const auto known = faces->glyphs.find(id);
    return known != faces->glyphs.end() ? known->second : faces->glyphs.emplace(id, MakeGlyph(id)).first->second;
}

Font::Glyph Font::MakeGlyph(uint32_t id) {
    if (FaceOf(id) >= faces->list.size()) return {};
    FT_Outline* outline = faces->list[FaceOf(id)]->Outline(id & GLYPH_MASK);
    if (!outline) return {};
    const std::vector<Edge> edges = Flatten(*outline);
    // A space has no edges. It takes no room in the texture, and its empty area tells drawing code
    // to skip it.
    if (edges.empty()) return {};

    const DistanceField field = MakeDistanceField(edges, SPREAD);
    const Vec2i place = Reserve(field.size);
    for (ptrdiff_t row = 0; row < field.size.y; ++row) {
        // The field's rows run upwards and the texture's downwards, so they are copied in reverse:
        // in a field 30 high, row 0 takes field row 29.
        std::copy_n(field.values.begin() + (field.size.y - 1 - row) * field.size.x, field.size.x,
                    texture->pixels.begin() + (place.y + row) * TEXTURE_SIZE + place.x);
    }
    ++texture->revision;
    constexpr float EM = TEXELS_PER_EM;
    // The region stays in texels because the texture may grow taller later, which would spoil
    // coordinates divided by its height now.
    return {{Vec2(field.origin) / EM, Vec2(field.size) / EM}, {place, field.size}};
}

Vec2i Font::Reserve(Vec2i size) {
    // Glyphs fill shelves from left to right. At x = 1000 a field 40 wide would end at 1040, past
    // 1024, so a new shelf starts below the tallest field of this one.
    if (shelfCursor.x + size.x > TEXTURE_SIZE) shelfCursor = {0, shelfCursor.y + std::exchange(shelfHeight, 0)};
    if (shelfCursor.y + size.y > texture->size.y) {
        // Only the height grows: rows are added at the end, so the glyphs already placed keep
        // their positions.
        texture->size.y += TEXTURE_SIZE;
        texture->pixels.resize(size_t{TEXTURE_SIZE} * texture->size.y);
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(shelfCursor, shelfCursor + Vec2i(size.x, 0));
}

}  // namespace Daub
