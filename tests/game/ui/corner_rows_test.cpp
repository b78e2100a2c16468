// Every screen of the contact sheet, in every shape of picture that the window keeps and under notches of every
// depth: the rows of round buttons and counters in the top corners, and the banner's strip along the bottom, meet
// nothing else that the screen shows, and no two buttons meet.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/display.h"
#include "engine/particles/particle_system.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_mapping.h"
#include "framework/core/ui/safe_area_ui_element.h"
#include "tools/driver/driver.h"
#include "tools/driver/object_view.h"
#include "tools/driver/script.h"

namespace Daub {
namespace {

// Pixels by which two edges may differ and still be one.
constexpr float EDGE_TOLERANCE = 1;

struct Format {
    std::string name;
    Vec2i size;
    Margin insets;
    bool banner;
};

void PrintTo(const Format& format, std::ostream* out) {
    *out << format.name;
}

bool IsAtOrBelow(const SceneObject& object, std::string_view name) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (each->Name() == name) return true;
    }
    return false;
}

bool SpansWidth(const Rect& rect) {
    return rect.min.x <= EDGE_TOLERANCE &&
           rect.Max().x >= static_cast<float>(Display::Current().size.x) - EDGE_TOLERANCE;
}

bool FillsScreen(const Rect& rect) {
    return SpansWidth(rect) && rect.min.y <= EDGE_TOLERANCE &&
           rect.Max().y >= static_cast<float>(Display::Current().size.y) - EDGE_TOLERANCE;
}

// A sheet across the bottom of the screen, on which the banner's strip lies.
bool IsBottomSheet(const Rect& rect) {
    return SpansWidth(rect) && rect.min.y <= EDGE_TOLERANCE;
}

// A round button or a counter of the corner rows: something that keeps to the safe area, placed at a top corner of
// what is as wide as the screen.
const SceneObject* CornerWidgetOf(const SceneObject& object) {
    const SceneObject* corner = nullptr;
    for (const SceneObject* each = &object; each->Parent(); each = each->Parent()) {
        const UiRect* rect = each->TryGetRect();
        const bool atTopCorner = rect && rect->AnchorMin() == rect->AnchorMax() && rect->AnchorMin().y == 1 &&
                                 (rect->AnchorMin().x == 0 || rect->AnchorMin().x == 1);
        const SceneObject& parent = *each->Parent();
        if (!corner && atTopCorner && parent.TryGetRect() && SpansWidth(ObjectView::ScreenRect(parent))) corner = each;
        if (corner && each->TryGet<SafeAreaUiElement>()) return corner;
    }
    return nullptr;
}

// The road map's own bar stands where the banner would be.
bool IsInBannerStrip(const SceneObject& object) {
    return IsAtOrBelow(object, "AdBar") || IsAtOrBelow(object, "BannerAd") ||
           (IsAtOrBelow(object, "BottomBar") && IsAtOrBelow(object, "RoadMap"));
}

// What fills the screen behind a screen hides what lies under it, where nothing shows through.
bool CoversScreen(const PaintedPiece& piece) {
    const auto* image = dynamic_cast<const Image*>(piece.graphic);
    return image && !image->sprite && piece.alpha >= 1 && FillsScreen(piece.bounds);
}

// Meant to lie over or under other things: what fills the screen behind a screen, particles (confetti, sparkles and
// gems on their way to their counter), the light behind a prize, the soft shadow around a panel, and the hand that
// shows how to swipe.
bool PassesOver(const PaintedPiece& piece) {
    const SceneObject& object = *piece.object;
    return FillsScreen(piece.bounds) || object.TryGet<ParticleSystem>() || object.Name() == "Rays" ||
           object.Name() == "Glow" || object.Name() == "Shadow" || IsAtOrBelow(object, "Gesture");
}

struct Seen {
    const PaintedPiece* piece;
    // What fills the screen lies over what was painted before it, as a screen lies over the one it was opened from.
    int layer;
    // The corner widget that it is part of, or null.
    const SceneObject* corner;
    bool inStrip;
};

std::vector<Seen> WhatIsSeen(const std::vector<PaintedPiece>& pieces) {
    std::vector<Seen> seen;
    int layer = 0;
    for (const PaintedPiece& piece : pieces) {
        if (CoversScreen(piece)) seen.clear();
        if (piece.graphic && FillsScreen(piece.bounds)) ++layer;
        if (PassesOver(piece)) continue;
        seen.push_back({&piece, layer, CornerWidgetOf(*piece.object), IsInBannerStrip(*piece.object)});
    }
    return seen;
}

// Whether the two are the same corner widget or both the strip, and so may meet.
bool AreOneThing(const Seen& a, const Seen& b) {
    return a.corner ? a.corner == b.corner : a.inStrip && b.inStrip;
}

// Corner widgets meet one another by their own rectangles, within which their pictures keep.
std::optional<std::string> Meeting(const Seen& edge, const Seen& other) {
    if (AreOneThing(edge, other) || other.layer != edge.layer) return std::nullopt;
    if (edge.inStrip && IsBottomSheet(other.piece->bounds)) return std::nullopt;
    const std::string name = edge.corner ? edge.corner->Path() : "the banner's strip";
    if (edge.corner && other.corner) {
        if (edge.corner > other.corner ||
            !Overlap(ObjectView::ScreenRect(*edge.corner), ObjectView::ScreenRect(*other.corner))) {
            return std::nullopt;
        }
        return fmt::format("{} meets {}", name, other.corner->Path());
    }
    if (!Overlap(edge.piece->bounds, other.piece->bounds)) return std::nullopt;
    // Named by the widget whose part it is.
    return fmt::format("{} meets {}", name, other.piece->object->Parent()->Path());
}

// One line for each corner widget, or the strip, and each thing that it meets.
std::vector<std::string> EdgeFaults(const std::vector<Seen>& seen) {
    std::vector<std::string> faults;
    for (const Seen& edge : seen) {
        if (!edge.corner && !edge.inStrip) continue;
        for (const Seen& other : seen) {
            std::optional<std::string> fault = Meeting(edge, other);
            if (fault && std::ranges::count(faults, *fault) == 0) faults.push_back(std::move(*fault));
        }
    }
    return faults;
}

std::vector<std::string> ButtonFaults(const std::vector<Seen>& seen) {
    std::vector<std::pair<const SceneObject*, int>> buttons;
    for (const Seen& each : seen) {
        for (const SceneObject* object = each.piece->object; object; object = object->Parent()) {
            const std::pair button{object, each.layer};
            if (object->TryGet<Button>() && std::ranges::count(buttons, button) == 0) buttons.push_back(button);
        }
    }
    std::vector<std::string> faults;
    for (size_t i = 0; i < buttons.size(); ++i) {
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const auto [a, aLayer] = buttons[i];
            const auto [b, bLayer] = buttons[j];
            if (aLayer != bLayer || a->IsBelowOrSame(*b) || b->IsBelowOrSame(*a)) continue;
            if (Overlap(ObjectView::ScreenRect(*a), ObjectView::ScreenRect(*b))) {
                faults.push_back(fmt::format("the buttons {} and {} meet", a->Path(), b->Path()));
            }
        }
    }
    return faults;
}

std::vector<std::string> Faults() {
    const std::vector<PaintedPiece> pieces = Canvas::Survey();
    const std::vector<Seen> seen = WhatIsSeen(pieces);
    std::vector<std::string> faults = EdgeFaults(seen);
    std::ranges::copy(ButtonFaults(seen), std::back_inserter(faults));
    return faults;
}

class CornerRowsTest : public testing::TestWithParam<Format> {};

TEST_P(CornerRowsTest, MeetNothingElseOnAnyScreen) {
    const Format& format = GetParam();
    std::vector<std::filesystem::path> scripts;
    for (const auto& file : std::filesystem::directory_iterator(DAUB_SCREENS_DIR)) {
        if (file.path().extension() == ".drive") scripts.push_back(file.path());
    }
    std::ranges::sort(scripts);
    ASSERT_FALSE(scripts.empty());

    for (const std::filesystem::path& file : scripts) {
        const std::string screen = file.stem().string();
        std::ifstream script(file);
        LaunchOptions options{.size = format.size,
                              .settings = SettingsOfScript(script),
                              .seed = 1,
                              .localTime = WallClock::Parse("2026-03-04T12:00:00"),
                              .safeInsets = format.insets};
        if (!format.banner) options.settings.emplace_back("app.bannerAds=false");
        Driver driver(options);
        std::ostringstream results;
        RunScript(driver, script, results);
        for (const std::string& fault : Faults()) ADD_FAILURE() << format.name << ", " << screen << ": " << fault;
    }
}

// The shapes at either end of what the window keeps and two between, each without a notch, with a small one and
// with a deep one, and with and without the banner.
std::vector<Format> Formats() {
    std::vector<Format> formats;
    for (const auto& [shape, size] :
         {std::pair{"9x16", Vec2i(540, 960)}, {"9x18", {540, 1080}}, {"9x19_5", {540, 1170}}, {"9x20", {576, 1280}}}) {
        const float scale = static_cast<float>(size.y) / 1280;
        for (const auto& [notch, insets] : {std::pair{"", Margin{}},
                                            {"Notched", {.top = 60 * scale, .bottom = 30 * scale}},
                                            {"DeepNotch", {.top = 90 * scale, .bottom = 60 * scale}}}) {
            for (const bool banner : {true, false}) {
                formats.push_back(
                    {fmt::format("{}{}{}", shape, notch, banner ? "" : "WithoutBanner"), size, insets, banner});
            }
        }
    }
    return formats;
}

INSTANTIATE_TEST_SUITE_P(Formats, CornerRowsTest, testing::ValuesIn(Formats()),
                         [](const testing::TestParamInfo<Format>& info) { return info.param.name; });

}  // namespace
}  // namespace Daub
