// Owns the UI canvas, which is its child "Canvas": hides every screen when a level starts, shows and hides screens,
// and keeps the stack of those it has shown. The game derives its one concrete manager from it.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "framework/core/ui/ui.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

class UiManagerBase : public Component {
public:
    // The manager at the top of the scene, through which the framework reaches the game's UI.
    static inline Ref<UiManagerBase> main;

    // These two answer null, and do nothing, when the canvas has no such screen.
    template <class T>
    T* Show(bool fade = false, bool animated = true, float fadeSpeed = 1, const std::any& data = {}) {
        return static_cast<T*>(Show(Get<T>(), fade, animated, fadeSpeed, data));
    }
    template <class T>
    T* Hide(bool fade = false, bool animated = true, float fadeSpeed = 1, const std::any& data = {}) {
        return static_cast<T*>(Hide(Get<T>(), fade, animated, fadeSpeed, data));
    }
    // By the path below the canvas.
    UiElement* Show(std::string_view objectName, bool fade = false, bool animated = true, float fadeSpeed = 1,
                    const std::any& data = {});
    UiElement* Hide(std::string_view objectName, bool fade = false, bool animated = true, float fadeSpeed = 1,
                    const std::any& data = {});

    // Calls an operation that the concrete manager has exposed. The parameters must match in number and type; a text
    // may be a std::string or a literal.
    void Invoke(std::string_view methodName, const std::vector<std::any>& parameters = {});

    // Whether the current touch may start the level, or belongs to the UI.
    static bool CanStartGame();
    Camera* GetUiCamera() const { return canvas ? canvas->camera.Get() : nullptr; }
    // Bottom first.
    const std::vector<Ref<UiElement>>& Stack() const { return stack; }

protected:
    UiManagerBase() = default;

    // The subclass subscribes here, so that its handlers run after the canvas has been reset.
    virtual void Init() {}

    template <class T>
    T* Get() const {
        return canvas ? canvas->Object().FindInChildren<T>(Search::ALL) : nullptr;
    }
    template <class T>
    bool IsActive() const {
        const T* element = Get<T>();
        return element && Ui::IsActive(element->Object());
    }
    template <class T>
    static bool IsElementOfType(const UiElement* element) {
        return dynamic_cast<const T*>(element) != nullptr;
    }

    // Makes a method of the concrete manager callable through Invoke: `Expose("ShowMessage", &UiManager::ShowMessage)`.
    template <class Manager, class Result, class... Parameters>
    void Expose(std::string name, Result (Manager::*method)(Parameters...)) {
        operations[std::move(name)] = [method](UiManagerBase& self, const std::vector<std::any>& values) {
            if (values.size() != sizeof...(Parameters)) throw std::bad_any_cast();
            [&]<size_t... I>(std::index_sequence<I...>) {
                (static_cast<Manager&>(self).*method)(ParameterAs<std::decay_t<Parameters>>(values[I])...);
            }(std::index_sequence_for<Parameters...>());
        };
    }

    Ref<Canvas> canvas;
    std::vector<Ref<UiElement>> stack;

private:
    using Operation = std::function<void(UiManagerBase&, const std::vector<std::any>&)>;

    template <class T>
    static T ParameterAs(const std::any& value) {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            if (const auto* literal = std::any_cast<const char*>(&value)) return *literal;
            if (const auto* view = std::any_cast<std::string_view>(&value)) return T(*view);
            return std::any_cast<const std::string&>(value);
        } else {
            return std::any_cast<T>(value);
        }
    }

    void Start() final;
    void CheckMain();
    void OnInit();
    void OnEnd();
    void AdjustSafeAreaElements();
    static void HideEverything(const Canvas& canvas);
    void InitDragThreshold();

    UiElement* FindElement(std::string_view objectName) const;
    UiElement* Show(UiElement* element, bool fade, bool animated, float fadeSpeed, const std::any& data);
    UiElement* Hide(UiElement* element, bool fade, bool animated, float fadeSpeed, const std::any& data);
    void PushToStack(UiElement& element);
    void RemoveFromStack(UiElement& element);

    std::map<std::string, Operation, std::less<>> operations;
    int defaultPixelDragThreshold = 0;
    bool safeAreaElementsAdjusted = false;
};

}  // namespace Daub
