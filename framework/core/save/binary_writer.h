// Encodes values as the save files hold them: integers little-endian, and a text as its UTF-8 bytes behind their
// count, which is written seven bits at a time.
#pragma once

#include <span>
#include <string_view>

#include "engine/files/bytes.h"

namespace Daub {

class BinaryWriter {
public:
    void WriteInt(int32_t value) { WriteLittleEndian(value, sizeof value); }
    void WriteLong(int64_t value) { WriteLittleEndian(value, sizeof value); }
    void WriteBool(bool value) { data.push_back(value ? 1 : 0); }
    void WriteString(std::string_view value);
    void WriteBytes(std::span<const uint8_t> bytes) { data.insert(data.end(), bytes.begin(), bytes.end()); }

    const Bytes& Data() const { return data; }

private:
    void WriteLittleEndian(int64_t value, size_t size);

    Bytes data;
};

}  // namespace Daub
