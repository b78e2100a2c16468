/*
 * Builds the skin shop: a panel that rises from the bottom of the screen, with a free area above
 * it for the preview. Tabs, packs, pages and cells are not in the tree itself but go to SkinsMenu
 * as templates, and the page dots' template goes to SkinsMenuPagesManager. The panel's bands are
 * stacked by the height constants, each derived from the one below, so a change low down moves
 * what lies above. The finished tree starts inactive.
 */
#include "game/scenes/screens/skins_menu_layout.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "framework/core/ui/bottom_cover.h"
#include "framework/skins/skins_menu.h"
#include "framework/skins/skins_menu_page_element.h"
#include "framework/skins/skins_menu_pages_manager.h"
#include "framework/skins/skins_menu_tab_button.h"
#include "framework/skins/skins_notification_controller.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/hud_metrics.h"
#include "game/scenes/screens/prize_widgets.h"

namespace Daub {
namespace {

constexpr Color SHELF = Color::Hex(0x3A46A8);
constexpr Color TAB_INK = Color::Hex(0x1F7FE0);
const Vec2 CELL{148, 148};
// Three rows of cells take 3 * 148 + 2 * 8 = 460 units. That fits the 492 which the shelf leaves
// above the strip for the dots; a fourth row would not.
constexpr float CELL_GAP = 8;

// Heights above the bottom of the safe area.
constexpr float FOOTER_Y = Theme::AD_BAR_HEIGHT + 60;
constexpr float SHELF_BOTTOM = FOOTER_Y + 62;
constexpr float SHELF_HEIGHT = 516;
constexpr float INDICATOR_HEIGHT = 28;
constexpr float SHEET_TOP = SHELF_BOTTOM + SHELF_HEIGHT + Theme::GAP;
constexpr float TAB_HEIGHT = 72;
// Also the lower margin of the preview area, which therefore ends where the tabs do.
constexpr float PANEL_HEIGHT = SHEET_TOP + TAB_HEIGHT;
constexpr float SHELF_INSET = 4;
// How far the sheet reaches on below the safe area.
constexpr float OVERHANG = 160;

// A faded model is drawn twice. So a locked cell's half fade is taken back for its picture, and a veil dims that.
class KeepsSolid final : public CanvasElement {
    void Modify(CanvasState& state, const ScreenMapping& /*mapping*/) const override {
        // Half fade becomes full: 0.5 gives 1, and a cell at 1 is clamped back to 1. While a cell
        // fades in from 0, its picture is solid by the halfway point.
        state.alpha = Clamp01(2 * state.alpha);
    }
};

Ref<SceneObject> Template(Node node) {
    return node.OnLayer(Layer::UI).MakeTemplate();
}

// A band across the panel.
Node Across(Node node, float bottom, float height, float inset = 0) {
    // The width of 0 is a placeholder that FillWidth replaces with the parent's width less the
    // insets. A band that starts at -OVERHANG adds OVERHANG to its height, so that its top edge
    // stays where it was.
    return node.Size({0, height}).AtBottom(bottom).FillWidth(inset, inset);
}

// Its layers reach down into the sheet, where they are cut off.
Node Tab() {
    constexpr float RADIUS = 24;
    // The radius shrinks by as much as the layer is inset, which keeps the corners concentric: 24
    // for the stroke, 20 for the base, and more than 24 for the outline, whose inset is negative.
    // Reaching 48 below the tab puts the lower round corners beyond the mask, so the tab ends in a
    // straight edge. The mask is widened at the sides and the top to leave room for the outline
    // and the badge.
    const auto layer = [](const char* name, Color color, float inset) {
        return Rounded(name, color, RADIUS - inset).Fill({inset, inset, inset, -2 * RADIUS});
    };
    // clang-format off
    return Group("Tab", {200, TAB_HEIGHT}, {
        layer("Outline", Theme::INK, -Theme::OUTLINE),
        layer("Stroke", Theme::PAPER, 0),
        layer("Base", Theme::PAPER, 4).Child(
            Label("Text", TextStyle::HEADING).Size({176, 64}).AtTop(0).Do(FontSize(36)).Do(Tinted(TAB_INK))),
        Badge("Badge").At(Anchor::TOP_RIGHT, {-16, -10}).Do(Fadeable(0)).Do(PopIn())
            .With<SkinsNotificationController>(),
    }).Set<RectMask>([](RectMask& mask) { mask.padding = {-16, -24, -16, 0}; })
        .With<SkinsMenuTabButton>().Do(Pressable()).OnClick(&SkinsMenuTabButton::OnClick);
    // clang-format on
}

// The radii follow the insets, 31 for the glow, 24 for the outline and 19 for the face, so the
// rims keep an even width around the corners. The veil comes after the button and the model in
// order to dim both. It has no KeepsSolid, so in a cell at half fade its 0.66 works as 0.33, while
// the lock on top of it stays solid.
Node Cell() {
    constexpr float RIM = 5;
    constexpr float GLOW_REACH = 7;
    constexpr float RADIUS = 24;
    constexpr float BADGE_INSET = 8;
    const Color glow = SkinsMenuPageElement::SELECTED_OUTLINE_COLOR.WithAlpha(0.4F);
    // clang-format off
    return Group("Skin", CELL, {
        Group("Button", {
            RoundedRim("SelectionGlow", glow, RADIUS + GLOW_REACH).Fill(Margin::All(-GLOW_REACH)).Do(Fadeable()),
            RoundedRim("Outline", Colors::WHITE, RADIUS),
            RoundedArea("Face", Color::Hex(0x6FA4FA), RADIUS - RIM).Fill(Margin::All(RIM)),
        }).With<KeepsSolid>(),
        Group("Skin", {Node("Model").Size(Vec2(116)), Glyph("None", "glyph-close", 64).Inactive()})
            .With<KeepsSolid>(),
        Group("LockOverlay", {
            Plain("Veil", SHELF.WithAlpha(0.66F)).Fill(Margin::All(-1)),
            Icon("Lock", "lock", 48).At(Anchor::BOTTOM_RIGHT, {-24, 26}).With<KeepsSolid>(),
        }),
        Icon("CheckMark", "check-badge", 48).Inside(Anchor::BOTTOM_RIGHT, Vec2(BADGE_INSET)).Do(PopIn()),
        Icon("Notification", "alert-badge", 44).Inside(Anchor::TOP_RIGHT, Vec2(BADGE_INSET))
            .Do(PopIn(AnimatedUiElement::Importance::HIGH)),
    }).Do(Fadeable()).Do(PopIn()).Do(Pressable())
        .With<SkinsMenuPageElement>().OnClick(&SkinsMenuPageElement::OnClicked);
    // clang-format on
}

// Its own mask spares the drawing of a page that is out of sight.
Node Page() {
    return Group("Page")
        .Do(BlocksPointer())
        .Set<RectMask>([](RectMask& mask) {
            // Trims 4 units from the left and right edges of what is drawn.
            mask.padding = {4, 0, 4, 0};
        })
        .Set<GridLayout>([](GridLayout& grid) {
            grid.cellSize = CELL;
            grid.spacing = Vec2(CELL_GAP);
            // Keeps the lowest 24 units free of cells. The page buttons' area starts at the same
            // height, so change the two together.
            grid.padding.bottom = INDICATOR_HEIGHT - 4;
        });
}

Node PageIndicator() {
    // The row is built empty, and the manager gets the disc as a template for its dots. They are
    // centred 21 units above the shelf's bottom, so a dot of 16 spans 13 to 29.
    return Row("PageIndicator", 12)
        .At(Anchor::BOTTOM, {0, SHELF_BOTTOM + INDICATOR_HEIGHT * 0.75F})
        .With<SkinsMenuPagesManager>(Template(Disc("Circle", 16, Colors::WHITE)));
}

Node PageButton(std::string name, std::string_view glyph) {
    return RoundButton(std::move(name), glyph, ButtonStyle::NEUTRAL, 48).Size({40, 88});
}

// The buttons and the chest hint share this place. ChestGroup starts inactive so that the two
// don't lie on top of each other.
Node Footer(Node node) {
    return node.At(Anchor::BOTTOM, {0, FOOTER_Y});
}

// With both buttons showing, the row is 284 + 24 + 212 = 520 units wide. The price label starts
// empty.
Node Buttons() {
    // clang-format off
    return Footer(Row("Buttons", 24, {
        BevelButton("BuyButton", Theme::GO, {
            ButtonLabel("Caption", "Random").Do(FontSize(26)), Icon("Gem", "gem", 44), ButtonLabel("Price", "", 160),
        }).Size({284, 88}).Do(Fadeable()).Do(PopIn()).OnClick(&SkinsMenu::OnBuyButtonPressed),
        PushButton("AdButton", "", ButtonStyle::VIDEO).Child(Icon("Gem", "gem", 44))
            .Size({212, 88}).Do(PopIn()).OnClick(&SkinsMenu::OnAdButtonPressed),
    }));
    // clang-format on
}

Node ChestGroup() {
    // clang-format off
    return Footer(Row("ChestGroup", 12, {
        Icon("Chest", "chest", 80),
        Paragraph("Text", "Find 3 keys and\nwin these in chests!").Size({232, 72}).Do(NoPopIn()),
        KeyRow(60),
    })).Inactive();
    // clang-format on
}

Node ShopPanel() {
    // Floating keeps the line out of the row's layout, so its 2000 units don't push the tabs
    // aside. It is the row's first child, so tabs added later are drawn over it and the line
    // breaks where a tab meets the sheet.
    const Node stroke = Plain("Stroke", Theme::INK).Size({2000, Theme::OUTLINE}).AtBottom(0).Do(Floating());
    // clang-format off
    return Group("Panel", {0, PANEL_HEIGHT}, {
        Across(Node("Sheet"), -OVERHANG, SHEET_TOP + OVERHANG).Do(BlocksPointer()).With<BottomCover>(),
        Across(Plain("Footer", Theme::PAPER), -OVERHANG, SHELF_BOTTOM + OVERHANG),
        Across(Plain("Header", Theme::PAPER), SHEET_TOP - Theme::GAP, Theme::GAP),
        Across(Plain("NoTabDecoration", Theme::INK), SHEET_TOP, Theme::OUTLINE),
        Across(Node("Tabs", {Row("Buttons", 16, {stroke})}), SHEET_TOP, TAB_HEIGHT),
        Across(Plain("Shelf", SHELF), SHELF_BOTTOM, SHELF_HEIGHT),
        Across(Node("Skins"), SHELF_BOTTOM, SHELF_HEIGHT),
        PageIndicator(),
        Across(Node("PageNavigationButtons", {
            PageButton("PreviousButton", "glyph-back").AtLeft(4).OnClick(&SkinsMenu::OnPreviousPageButtonPressed),
            PageButton("NextButton", "glyph-next").AtRight(4).OnClick(&SkinsMenu::OnNextPageButtonPressed),
        }), SHELF_BOTTOM + INDICATOR_HEIGHT - 4, SHELF_HEIGHT - INDICATOR_HEIGHT + 4, SHELF_INSET),
        Buttons(),
        ChestGroup(),
        Group("Effects", {ConfettiBurst("BuyEffect")}),
    }).Pivot(Anchor::BOTTOM).At(Anchor::BOTTOM, {0, 0}).FillWidth();
    // clang-format on
}

}  // namespace

// The preview area ends at the panel's top and reaches OVERHANG above the safe area. A tap there
// does the same as the back button.
Node SkinsMenuLayout() {
    // The templates are matched to the struct's fields by position: tab, pack, page, cell. They
    // are all Ref<SceneObject>, so the compiler wouldn't notice two that were swapped.
    const SkinsMenu::Templates templates{Template(Tab()), Template(Pages("Pack")), Template(Page()), Template(Cell())};
    // clang-format off
    return SafeArea("SkinsMenu", {
        Group("PreviewArea").Fill({0, -OVERHANG, 0, PANEL_HEIGHT}).OnClick(&SkinsMenu::OnBackButtonPressed),
        ShopPanel(),
        Group("TopBar", {
            RoundButton("BackButton", "glyph-back", ButtonStyle::NEUTRAL, Hud::ROW_HEIGHT)
                .Inside(Anchor::TOP_LEFT, Hud::CornerSlot(0, 0)).Do(PopIn()).OnClick(&SkinsMenu::OnBackButtonPressed),
        }),
    }).Do(Fadeable()).With<SkinsMenu>(templates).Inactive();
    // clang-format on
}

}  // namespace Daub
