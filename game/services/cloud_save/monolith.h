// The bundle that holds every save file in the cloud, as a table from file name to content and as bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/bytes.h"

namespace Daub {

inline constexpr const char* MONOLITH_SAVE_FILE = "monolith.bin";
inline constexpr int MONOLITH_VERSION = 1;
inline constexpr std::string_view MONOLITH_HEADER_START = "MONOLITH";

// Keeps the files in the order in which their names first entered it.
class SaveTable {
public:
    struct Entry {
        std::string fileName;
        Bytes data;

        bool operator==(const Entry&) const = default;
    };

    const std::vector<Entry>& Entries() const { return entries; }
    // Null when the file is missing or empty.
    const Bytes* Find(std::string_view fileName) const;
    void Put(const std::string& fileName, Bytes data);
    void Remove(std::string_view fileName);

private:
    std::vector<Entry> entries;
};

Bytes PackMonolith(const SaveTable& table);
// No bytes are an empty table; a bundle that is cut short is none at all. An entry whose name is not a plain file name
// is left out.
std::optional<SaveTable> UnpackMonolith(Bytes bundle);

}  // namespace Daub
