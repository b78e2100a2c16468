/*
 * Converts between a table of save files and one block of bytes. The block holds a header, a
 * version and an entry count, then for each entry its name, length and content. Packing and
 * reading must keep the same order, as nothing in the block marks the fields.
 */
#include "game/services/cloud_save/monolith.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/files/file_name.h"
#include "framework/core/save/binary_reader.h"
#include "framework/core/save/binary_writer.h"

namespace Daub {
namespace {

size_t ReadSize(BinaryReader& in) {
    const int size = in.ReadInt();
    // Checked before the conversion, since -1 would turn into an enormous size_t.
    if (size < 0) throw std::runtime_error("A size is negative");
    return size;
}

SaveTable ReadTable(BinaryReader& in) {
    if (in.ReadString() != MONOLITH_HEADER_START) Log::Error("Monolith file header invalid");
    // The version is read only to move past it.
    in.ReadInt();
    SaveTable table;
    for (size_t remaining = ReadSize(in); remaining > 0; --remaining) {
        const std::string fileName = in.ReadString();
        // The content is consumed before the name is judged, so that the next entry starts in the
        // right place even when this one is left out.
        const std::span<const uint8_t> data = in.ReadBytes(ReadSize(in));
        if (IsPlainFileName(fileName)) {
            table.Put(fileName, {data.begin(), data.end()});
        } else {
            Log::Warning("Left out a cloud file whose name is not a plain file name");
        }
    }
    return table;
}

}  // namespace

// The pointer refers into the table and may dangle after a Put or Remove.
const Bytes* SaveTable::Find(std::string_view fileName) const {
    const auto entry = std::ranges::find(entries, fileName, &Entry::fileName);
    return entry == entries.end() || entry->data.empty() ? nullptr : &entry->data;
}

// A known name keeps its place and gets the new content, so the last of two duplicates wins.
void SaveTable::Put(const std::string& fileName, Bytes data) {
    const auto entry = std::ranges::find(entries, fileName, &Entry::fileName);
    (entry == entries.end() ? entries.emplace_back(Entry{fileName}) : *entry).data = std::move(data);
}

void SaveTable::Remove(std::string_view fileName) {
    std::erase_if(entries, [fileName](const Entry& entry) { return entry.fileName == fileName; });
}

Bytes PackMonolith(const SaveTable& table) {
    BinaryWriter out;
    out.WriteString(MONOLITH_HEADER_START);
    out.WriteInt(MONOLITH_VERSION);
    out.WriteInt(static_cast<int>(table.Entries().size()));
    for (const auto& [fileName, data] : table.Entries()) {
        out.WriteString(fileName);
        out.WriteInt(static_cast<int>(data.size()));
        out.WriteBytes(data);
    }
    return out.Data();
}

// Callers must tell an empty table, meaning nothing saved, from nullopt, meaning unreadable.
std::optional<SaveTable> UnpackMonolith(Bytes bundle) {
    if (bundle.empty()) return SaveTable();
    BinaryReader in(std::move(bundle));
    try {
        return ReadTable(in);
    } catch (const std::runtime_error& failure) {
        Log::Error("Monolith file damaged: {}", failure.what());
        return std::nullopt;
    }
}

}  // namespace Daub
