/*
 * Holds the values in memory between one read and explicit writes. The first use in a run loads
 * the file, setters change only the map, and Flush replaces the whole file. What was not flushed
 * is lost with the run.
 */
#include "engine/files/key_value_store.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/engine.h"
#include "engine/files/disk.h"

namespace Daub {

KeyValueStore::KeyValueStore() : path(Engine::Options().dataDir + "/" + FILE_NAME) {
    if (!Disk::FileExists(path)) return;
    nlohmann::json stored;
    // Exceptions are off in the parser, so bad text gives a discarded value; a failed read leaves
    // null. Neither is an object.
    Log::Guarded([&] { stored = nlohmann::json::parse(Disk::Current()->ReadFile(path), nullptr, false); });
    if (!stored.is_object()) {
        Log::Warning("{} is damaged and is ignored", path);
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) SetString(key, value);
        // The comparison drops numbers outside int: 3000000000 would come back as -1294967296.
        if (value.is_number_integer() && value == value.get<int>()) SetInt(key, value);
    }
}

KeyValueStore& KeyValueStore::Current() {
    return RunState<KeyValueStore>();
}

template <class T>
T KeyValueStore::Get(const std::string& key) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T();
}

int KeyValueStore::GetInt(const std::string& key) const {
    return Get<int>(key);
}

std::string KeyValueStore::GetString(const std::string& key) const {
    return Get<std::string>(key);
}

void KeyValueStore::Flush() const {
    auto stored = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    Disk::CreateFolders(Engine::Options().dataDir);
    // Broken UTF-8 is replaced, since dump would otherwise throw.
    const std::string text = stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    Log::Guarded([&] { Disk::Current()->WriteAtomically(path, text); });
}

}  // namespace Daub
