/*
 * Resets the canvas at each Init event and passes the End event on to the screens that are still
 * on the stack. Showing and hiding by type or by name both end in the private overloads that take
 * an element, which switch the canvas group, call the element's handler and keep the stack in
 * step. The canvas is unknown until the first Init event, and until then lookups yield null.
 * Invoke reaches the concrete manager's own methods through the operations it has exposed.
 */
#include "framework/core/ui/ui_manager_base.h"

#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_event_system.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/input/input.h"
#include "framework/core/ui/safe_area_ui_element.h"
#include "framework/services/connectivity/no_internet_overlay.h"

namespace Daub {
namespace {

const Vec2 REFERENCE_RESOLUTION{576, 1280};
constexpr float MATCH_HEIGHT = 1;
constexpr float REFERENCE_DPI = 160;

}  // namespace

void UiManagerBase::Start() {
    CheckMain();
    EventManager::AddListener<Events::Core::Init>(this, &UiManagerBase::OnInit);
    EventManager::AddListener<Events::Core::End>(this, &UiManagerBase::OnEnd);
    Init();
}

void UiManagerBase::CheckMain() {
    // A manager below another object leaves main alone. Of several at the top, the first to start
    // stays main.
    if (Object().Parent()) return;
    if (main) {
        Log::Error("Two UI managers qualify for main");
    } else {
        main = this;
    }
}

void UiManagerBase::OnInit() {
    StopAllRoutines();
    canvas = Object().Child<Canvas>("Canvas");
    if (auto* scaler = canvas->Object().TryGet<CanvasScaler>()) {
        scaler->referenceResolution = REFERENCE_RESOLUTION;
        scaler->match = MATCH_HEIGHT;
    }
    AdjustSafeAreaElements();
    // This bypasses Hide, so no OnHide handler runs here. The stack has to be cleared along with
    // it, or it would list screens that are no longer visible.
    HideEverything(*canvas);
    stack.clear();
    InitDragThreshold();
}

void UiManagerBase::OnEnd() {
    // A copy, since a screen may show or hide another as it goes.
    for (const Ref<UiElement>& element : std::vector(stack)) {
        // The handler runs without data, and the element stays visible and on the stack until the
        // next Init event.
        if (element) element->OnHide();
    }
}

void UiManagerBase::AdjustSafeAreaElements() {
    // The exchange returns the old value, so the adjustment runs at the first Init event and is
    // skipped at later ones.
    if (std::exchange(safeAreaElementsAdjusted, true)) return;
    for (auto* element : canvas->Object().FindAllInChildren<SafeAreaUiElement>(Search::ALL)) element->Adjust();
}

void UiManagerBase::HideEverything(const Canvas& canvas) {
    for (int i = 0; i < canvas.Object().ChildCount(); ++i) {
        const SceneObject& child = canvas.Object().ChildAt(i);
        // Direct children that are not UI elements keep their visibility. One that is an element
        // needs a canvas group as well.
        if (child.TryGet<UiElement>()) Ui::MakeInvisible(child.Get<CanvasGroup>());
    }
}

void UiManagerBase::InitDragThreshold() {
    int& threshold = UiEventSystem::Current().dragThreshold;
    // The engine's own threshold is recorded once, because it is overwritten below. Scaling the
    // current value instead would let it grow with every level: 10 at 320 dpi gives 20, and would
    // give 40 the next time.
    if (defaultPixelDragThreshold == 0) defaultPixelDragThreshold = threshold;
    const float scaled = Display::Current().dpi * static_cast<float>(defaultPixelDragThreshold) / REFERENCE_DPI;
    // A coarse screen keeps the default: 10 at 120 dpi scales to 7.5, and 10 wins.
    threshold = std::max(defaultPixelDragThreshold, static_cast<int>(scaled));
}

UiElement* UiManagerBase::FindElement(std::string_view objectName) const {
    const SceneObject* found = canvas ? canvas->Object().Find(objectName) : nullptr;
    UiElement* element = found ? found->TryGet<UiElement>() : nullptr;
    if (!element) Log::Error("UI object \"{}\" {}", objectName, found ? "is not a UiElement" : "not found");
    return element;
}

UiElement* UiManagerBase::Show(std::string_view objectName, bool fade, bool animated, float fadeSpeed,
                               const std::any& data) {
    return Show(FindElement(objectName), fade, animated, fadeSpeed, data);
}

UiElement* UiManagerBase::Hide(std::string_view objectName, bool fade, bool animated, float fadeSpeed,
                               const std::any& data) {
    return Hide(FindElement(objectName), fade, animated, fadeSpeed, data);
}

UiElement* UiManagerBase::Show(UiElement* element, bool fade, bool animated, float fadeSpeed, const std::any& data) {
    if (!element) return nullptr;
    // The group is switched before the handler runs, so OnShow works on a screen that is already
    // being shown. Hide goes the other way round.
    Ui::Show(element->Object().Get<CanvasGroup>(), fade, animated, fadeSpeed);
    if (data.has_value()) {
        element->OnShow(data);
    } else {
        if (element->OnShowRequiresData()) {
            Log::Error("UI element \"{}\" requires data passed to its OnShow", element->Object().Name());
        }
        element->OnShow();
    }
    // Comes after the handler, so a screen that OnShow itself opens lies below this one in the
    // stack.
    PushToStack(*element);
    return element;
}

UiElement* UiManagerBase::Hide(UiElement* element, bool fade, bool animated, float fadeSpeed, const std::any& data) {
    // An element that is already inactive gets no OnHide call, but is still returned, so null
    // means that it was not found.
    if (!element || !Ui::IsActive(element->Object())) return element;
    if (data.has_value()) {
        element->OnHide(data);
    } else {
        if (element->OnHideRequiresData()) {
            Log::Error("UI element \"{}\" requires data passed to its OnHide", element->Object().Name());
        }
        element->OnHide();
    }
    Ui::Hide(element->Object().Get<CanvasGroup>(), fade, animated, fadeSpeed);
    RemoveFromStack(*element);
    return element;
}

void UiManagerBase::PushToStack(UiElement& element) {
    // An element that is shown again keeps its old place instead of moving to the top.
    if (std::ranges::find(stack, Ref(element)) == stack.end()) stack.emplace_back(element);
}

void UiManagerBase::RemoveFromStack(UiElement& element) {
    std::erase(stack, Ref(element));
}

void UiManagerBase::Invoke(std::string_view methodName, const std::vector<std::any>& parameters) {
    const auto operation = operations.find(methodName);
    if (operation == operations.end()) {
        Log::Error("UI method \"{}\" not found", methodName);
        return;
    }
    try {
        operation->second(*this, parameters);
    } catch (const std::bad_any_cast&) {
        // The wrapper made by Expose throws the same exception when the number of parameters
        // differs, so this message covers that case too. Other exceptions pass through to the
        // caller.
        Log::Error("UI method \"{}\" was given data of the wrong kind", methodName);
    }
}

bool UiManagerBase::CanStartGame() {
    if (UiEventSystem::IsPointerOverUi()) return false;
    const bool touchesUi = Input::TouchCount() > 0 && UiEventSystem::IsFingerOverUi(Input::GetTouch(0).fingerId);
    // A finger over the UI blocks the start only while some UI object is selected, whereas the
    // pointer check above blocks it outright.
    if (touchesUi && UiEventSystem::Current().Selected()) return false;
    return !NoInternetOverlay::instance || NoInternetOverlay::instance->CanStartGame();
}

}  // namespace Daub
