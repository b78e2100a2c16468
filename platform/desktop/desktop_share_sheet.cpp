/*
 * Shows what is to be shared on a sheet spawned from the given layout. Open logs the content and,
 * if outside effects are allowed, replaces any sheet still up; the view then fills the layout's
 * parts and waits for the copy button.
 */
#include "platform/desktop/desktop_share_sheet.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/textures.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "platform/desktop/modal_view.h"

namespace Daub {
namespace {

class ShareSheetView final : public ModalView {
public:
    explicit ShareSheetView(ShareSheet::Content shared) : content(std::move(shared)) {}

private:
    void OnOpen() override {
        // An empty title leaves the text that the layout came with.
        if (!content.title.empty()) Part("Title").Child<Text>("Text").text = content.title;
        Part("Message").Get<Text>().text = content.text;
        Part("Copied").SetActive(false);
        OnClick("CopyButton", [this] { Copy(); });
        ShowPicture(Part("Picture"));
    }

    // As large as fits the square that the layout gives it.
    void ShowPicture(SceneObject& picture) const {
        // Without a texture the picture part is hidden, and the text can still be copied.
        const auto texture = Textures::Load(content.filePath);
        picture.SetActive(texture != nullptr);
        if (!texture) return;
        picture.Get<RawImage>().texture = texture;
        const Vec2 size(texture->size);
        // The longer side becomes 1 and the other keeps the proportion: 1200 by 800 is scaled to 1
        // by 0.667.
        picture.SetLocalScale(Vec3(size / std::max(size.x, size.y), 1));
    }

    void Copy() {
        const bool copied = SDL_SetClipboardText(content.text.c_str()) == 0;
        if (!copied) Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
        // A failed copy also takes away the mark of an earlier one that worked.
        Part("Copied").SetActive(copied);
    }

    // The view's own copy, since a click can come long after Open has returned and its argument is
    // gone.
    ShareSheet::Content content;
};

}  // namespace

void DesktopShareSheet::Open(const Content& content) {
    Log::Info("Share {} with the title \"{}\", the subject \"{}\" and the text:\n{}", content.filePath, content.title,
              content.subject, content.text);
    if (effects == OutsideEffects::LOG_ONLY) return;
    if (sheet) sheet->DestroyNow();
    sheet = layout().Spawn();
    sheet->Add<ShareSheetView>(content);
}

}  // namespace Daub
