// A few named texts and whole numbers, kept in one file of the data folder. A damaged file reads as an empty store.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace Daub {

class KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "preferences.json";

    // Reads the file.
    KeyValueStore();

    static KeyValueStore& Current();

    bool Has(const std::string& key) const { return values.contains(key); }
    // A missing key, or one of the other type, yields 0 or the empty text.
    int GetInt(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    void SetInt(const std::string& key, int value) { values[key] = value; }
    void SetString(const std::string& key, std::string value) { values[key] = std::move(value); }

    // Writes the file at once. A failure is logged.
    void Flush() const;

private:
    template <class T>
    T Get(const std::string& key) const;

    std::string path;
    std::map<std::string, std::variant<int, std::string>> values;
};

}  // namespace Daub
