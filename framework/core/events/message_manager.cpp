/*
 * Answers named queries from a tuple of maps, one for each result type. Ask calls what Find
 * returns or logs an error, while the forms with a fallback use Find directly.
 */
#include "framework/core/events/message_manager.h"

#include "engine/core/log.h"
#include "framework/core/events/singleton.h"

namespace Daub {

void MessageManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void MessageManager::ReportDuplicate(std::string_view query) {
    // The first answerer stays, since emplace leaves an existing entry alone.
    Log::Error("There is already a listener for query \"{}\"", query);
}

template <class Result>
const std::function<Result()>* MessageManager::Find(std::string_view query) {
    // The result type picks the map, so AskFloat doesn't find a name that is answered with an int.
    const auto& byName = std::get<Answerers<Result>>(instance->answerers);
    const auto found = byName.find(query);
    // The pointer survives the adding of further answerers, because a std::map doesn't move its
    // entries.
    return found == byName.end() ? nullptr : &found->second;
}

template <class Result>
Result MessageManager::Ask(std::string_view query, std::string_view kind) {
    if (const auto* answerer = Find<Result>(query)) return (*answerer)();
    Log::Error("No listeners for {} query \"{}\"", kind, query);
    // Valid for void too, which lets AskVoid share this template.
    return Result();
}

void MessageManager::AskVoid(std::string_view query) {
    Ask<void>(query, "void");
}

bool MessageManager::AskBool(std::string_view query) {
    return Ask<bool>(query, "bool");
}

int MessageManager::AskInt(std::string_view query) {
    return Ask<int>(query, "int");
}

int MessageManager::AskInt(std::string_view query, int fallback) {
    const auto* answerer = Find<int>(query);
    // The fallback stands in for a missing answerer, not for an answer of 0: with a fallback of 5,
    // an answerer that returns 0 still yields 0.
    return answerer ? (*answerer)() : fallback;
}

float MessageManager::AskFloat(std::string_view query) {
    return Ask<float>(query, "float");
}

float MessageManager::AskFloat(std::string_view query, float fallback) {
    const auto* answerer = Find<float>(query);
    return answerer ? (*answerer)() : fallback;
}

SceneObject* MessageManager::AskSceneObject(std::string_view query) {
    return Ask<SceneObject*>(query, "SceneObject");
}

}  // namespace Daub
