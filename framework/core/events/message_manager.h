// Named queries: one component answers a question for all others, which need not know who it is. A name has at most
// one answerer for each type of result, and keeps it for the run.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/scene/component.h"

namespace Daub {

class MessageManager final : public Component {
public:
    static inline Ref<MessageManager> instance;

    // The answerer takes nothing and returns void, bool, int, float or SceneObject*.
    template <class Answerer>
    static void Listen(std::string_view query, Answerer answerer) {
        AddListener<decltype(answerer())>(query, std::move(answerer));
    }

    // Without an answerer these log an error and yield false, 0 or null; the forms with a fallback yield it silently.
    static void AskVoid(std::string_view query);
    static bool AskBool(std::string_view query);
    static int AskInt(std::string_view query);
    static int AskInt(std::string_view query, int fallback);
    static float AskFloat(std::string_view query);
    static float AskFloat(std::string_view query, float fallback);
    static SceneObject* AskSceneObject(std::string_view query);

private:
    template <class Result>
    using Answerers = std::map<std::string, std::function<Result()>, std::less<>>;

    void Awake() override;

    template <class Result>
    static void AddListener(std::string_view query, std::function<Result()> answerer) {
        if (!std::get<Answerers<Result>>(instance->answerers).emplace(query, std::move(answerer)).second) {
            ReportDuplicate(query);
        }
    }
    static void ReportDuplicate(std::string_view query);

    template <class Result>
    static const std::function<Result()>* Find(std::string_view query);
    template <class Result>
    static Result Ask(std::string_view query, std::string_view kind);

    std::tuple<Answerers<void>, Answerers<bool>, Answerers<int>, Answerers<float>, Answerers<SceneObject*>> answerers;
};

}  // namespace Daub
