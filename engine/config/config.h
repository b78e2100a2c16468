// Typed, validated access to the files in assets/config. A configuration is a plain struct that names its file and
// reads itself:
//
//     struct WheelConfig {
//         static constexpr std::string_view FILE = "wheel";
//         int adSpins = 0;
//         static WheelConfig Read(ConfigReader& in) { return {.adSpins = in.Int("adSpins", 0, 10)}; }
//     };
//
// A missing or unknown key, a wrong type or a value out of range throws a SettingError that names the file and key.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Daub {

class ConfigReader {
public:
    using Visit = std::function<void(ConfigReader&)>;
    // In place of a key: the list entry that is being read.
    static constexpr std::string_view ENTRY{};

    // Reads config/<file>.json with the run's overrides applied.
    static void ReadFile(std::string_view file, const Visit& read);
    // Throws for an override that is not of the form FILE.KEY=VALUE or names no file.
    static void CheckOverrides();

    bool Has(std::string_view key) const;
    bool Bool(std::string_view key);
    int Int(std::string_view key, int min, int max);
    float Float(std::string_view key, float min, float max);
    std::string String(std::string_view key);
    // "#RRGGBB" or "#RRGGBBAA".
    Color Colour(std::string_view key);
    // [x, y, z].
    Vec3 Vector(std::string_view key);

    template <class T>
    T Enum(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string name = String(key);
        std::string names;
        for (const auto& [choice, value] : choices) {
            if (choice == name) return value;
            names.append(names.empty() ? "" : ", ").append(choice);
        }
        Fail(key, "must be one of " + names);
    }
    // `read` takes the ConfigReader of the nested object, or of each entry of the list, and returns its value.
    template <class Read>
    auto Object(std::string_view key, Read read) {
        decltype(read(*this)) value{};
        VisitObject(key, [&](ConfigReader& in) { value = read(in); });
        return value;
    }
    template <class Read>
    auto List(std::string_view key, Read read) {
        std::vector<decltype(read(*this))> values;
        VisitList(key, [&](ConfigReader& in) { values.push_back(read(in)); });
        return values;
    }
    std::vector<std::string> Strings(std::string_view key);
    std::vector<int> Ints(std::string_view key, int min, int max);

    // For limits of the feature's own: `in.Require(min <= max, "min", "must not exceed max")`.
    void Require(bool condition, std::string_view key, std::string_view problem) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

private:
    struct Source;
    explicit ConfigReader(Source& from) : source(from) {}

    static void VisitSource(Source source, const Visit& read);
    void VisitObject(std::string_view key, const Visit& read);
    void VisitList(std::string_view key, const Visit& read);

    Source& source;
};

// The run's configuration of type T, read on first use.
template <class T>
const T& Config() {
    return OncePerRun([] {
        T config{};
        ConfigReader::ReadFile(T::FILE, [&config](ConfigReader& in) { config = T::Read(in); });
        return config;
    });
}

}  // namespace Daub
