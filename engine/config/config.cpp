/*
 * Reads JSON files through a reader that checks every value as it is taken. ReadFile parses a
 * file, applies the run's overrides to the document and passes a reader to the callback; nested
 * objects and list entries get readers of their own through VisitSource. Each Source notes the
 * keys taken from it, and once its callback returns, a key left over is an error. Problems surface
 * as a SettingError with the full path of the key.
 */
#include "engine/config/config.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/startup_error.h"
#include "engine/engine.h"

namespace Daub {
namespace {

using Json = nlohmann::json;

struct Override {
    std::string file;
    std::string key;
    std::string value;
};

std::string AssetName(std::string_view file) {
    return fmt::format("config/{}.json", file);
}

// Splits at the first point and the first equals sign, so "wheel.slices.0.weight=2.5" gives the
// file "wheel", the key "slices.0.weight" and the value "2.5". Later equals signs belong to the
// value. The last condition refuses an empty key and also a point that only occurs in the value,
// as in "wheel=1.5".
Override ParseOverride(const std::string& text) {
    const size_t equals = text.find('=');
    const size_t point = text.find('.');
    if (equals == std::string::npos || point == 0 || point == std::string::npos || point + 1 >= equals) {
        throw SettingError(fmt::format("the setting \"{}\" is not of the form FILE.KEY=VALUE", text));
    }
    return {text.substr(0, point), text.substr(point + 1, equals - point - 1), text.substr(equals + 1)};
}

void ApplyOverride(Json& document, const Override& change) {
    std::string pointer = "/" + change.key;
    std::ranges::replace(pointer, '.', '/');
    // Text that is not valid JSON is taken as a string, so texts need no quotes. One that looks
    // like a number or a boolean does need them.
    const Json value = Json::parse(change.value, nullptr, false);
    try {
        // This adds a missing key to an object instead of failing. If the configuration never
        // takes that key, VisitSource refuses it later.
        document[Json::json_pointer(pointer)] = value.is_discarded() ? Json(change.value) : value;
    } catch (const Json::exception&) {
        throw SettingError(fmt::format("{}.json: {} is not a known key", change.file, change.key));
    }
}

}  // namespace

// Refers to the JSON and the file name without owning them, so both must outlive it.
struct ConfigReader::Source {
    const Json& json;
    std::string_view file;
    std::string path;
    std::set<std::string, std::less<>> usedKeys;

    // Inside "slices.2", the key "weight" gives "slices.2.weight", and ENTRY gives "slices.2"
    // itself.
    std::string PathOf(std::string_view key) const {
        return fmt::format("{}{}{}", path, path.empty() || key.empty() ? "" : ".", key);
    }

    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const {
        throw SettingError(fmt::format("{}.json: {} {}", file, PathOf(key), problem));
    }

    // Every typed read comes through here, which is what marks a key as used. The result refers
    // into the document.
    const Json& Take(std::string_view key, bool (Json::*hasType)() const noexcept, std::string_view typeName) {
        if (key != ENTRY && !json.contains(key)) Fail(key, "is missing");
        const Json& value = key == ENTRY ? json : json.at(key);
        if (!(value.*hasType)()) Fail(key, fmt::format("must be {}", typeName));
        usedKeys.emplace(key);
        return value;
    }

    template <class T>
    T Within(std::string_view key, T value, T min, T max) const {
        // Both limits are allowed values.
        if (value < min || value > max) Fail(key, fmt::format("must be from {} to {}", min, max));
        return value;
    }
};

void ConfigReader::ReadFile(std::string_view file, const Visit& read) {
    Json document = Json::parse(Assets::Read(AssetName(file)), nullptr, false);
    if (!document.is_object()) throw SettingError(fmt::format("{}.json is not a JSON object", file));
    // Overrides go in before anything is read, so they pass the same checks as the file's own
    // values. Of two for the same key, the later one wins.
    for (const std::string& text : Engine::Options().settings) {
        if (const Override change = ParseOverride(text); change.file == file) ApplyOverride(document, change);
    }
    VisitSource({document, file}, read);
}

// ReadFile passes over overrides meant for other files, so a misspelled file name would go
// unnoticed without this check.
void ConfigReader::CheckOverrides() {
    for (const std::string& text : Engine::Options().settings) {
        const std::string file = ParseOverride(text).file;
        if (!std::filesystem::exists(Assets::Path(AssetName(file)))) {
            throw SettingError(fmt::format("the setting \"{}\" names {}.json, which does not exist", text, file));
        }
    }
}

// The reader refers to this call's own copy of the source, so a callback must not keep it beyond
// its return.
void ConfigReader::VisitSource(Source source, const Visit& read) {
    ConfigReader reader(source);
    read(reader);
    // A list entry may be a plain number or text, which has no keys to check.
    if (!source.json.is_object()) return;
    for (const auto& item : source.json.items()) {
        if (!source.usedKeys.contains(item.key())) source.Fail(item.key(), "is not a known key");
    }
}

void ConfigReader::VisitObject(std::string_view key, const Visit& read) {
    VisitSource({source.Take(key, &Json::is_object, "an object"), source.file, source.PathOf(key)}, read);
}

void ConfigReader::VisitList(std::string_view key, const Visit& read) {
    const Json& list = source.Take(key, &Json::is_array, "a list");
    for (size_t i = 0; i < list.size(); ++i) {
        VisitSource({list[i], source.file, fmt::format("{}.{}", source.PathOf(key), i)}, read);
    }
}

// Does not mark the key as used: an optional key that is present must still be read.
bool ConfigReader::Has(std::string_view key) const {
    return source.json.contains(key);
}

bool ConfigReader::Bool(std::string_view key) {
    return source.Take(key, &Json::is_boolean, "true or false");
}

int ConfigReader::Int(std::string_view key, int min, int max) {
    // Taken as a double so that 3000000000 reaches the range check as it is and fails there,
    // instead of wrapping around in an int.
    const auto value = source.Take(key, &Json::is_number_integer, "a whole number").get<double>();
    return static_cast<int>(source.Within<double>(key, value, min, max));
}

float ConfigReader::Float(std::string_view key, float min, float max) {
    return source.Within(key, source.Take(key, &Json::is_number, "a number").get<float>(), min, max);
}

std::string ConfigReader::String(std::string_view key) {
    return source.Take(key, &Json::is_string, "a text");
}

Color ConfigReader::Colour(std::string_view key) {
    constexpr size_t LENGTH_WITH_ALPHA = 9;
    std::string text = String(key);
    // A colour without alpha becomes opaque: "#3AA0FF" turns into "#3AA0FFFF". This comes before
    // `end` is taken, because appending may move the text.
    if (text.size() == LENGTH_WITH_ALPHA - 2) text += "FF";
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing must stop exactly at the end, which refuses a stray character such as the G in
    // "#3AA0FG".
    Require(text.size() == LENGTH_WITH_ALPHA && text[0] == '#' &&
                std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
            key, "must be a colour such as #3AA0FF");
    return Color::Hex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 0xFF) / 255);
}

Vec3 ConfigReader::Vector(std::string_view key) {
    constexpr float LIMIT = std::numeric_limits<float>::max();
    const std::vector<float> values = List(key, [](ConfigReader& in) { return in.Float(ENTRY, -LIMIT, LIMIT); });
    // Must come before the indexing below, which does not check the length.
    Require(values.size() == 3, key, "must be three numbers");
    return {values[0], values[1], values[2]};
}

std::vector<std::string> ConfigReader::Strings(std::string_view key) {
    return List(key, [](ConfigReader& in) { return in.String(ENTRY); });
}

std::vector<int> ConfigReader::Ints(std::string_view key, int min, int max) {
    return List(key, [min, max](ConfigReader& in) { return in.Int(ENTRY, min, max); });
}

void ConfigReader::Require(bool condition, std::string_view key, std::string_view problem) const {
    if (!condition) Fail(key, problem);
}

void ConfigReader::Fail(std::string_view key, std::string_view problem) const {
    source.Fail(key, problem);
}

}  // namespace Daub
