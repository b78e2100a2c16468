// Decodes what a BinaryWriter wrote, without trusting it. A read that fails throws std::runtime_error, and so does
// every read after it.
#pragma once

#include <span>
#include <string>

#include "engine/files/bytes.h"

namespace Daub {

class BinaryReader {
public:
    explicit BinaryReader(Bytes content) : data(std::move(content)) {}

    int32_t ReadInt() { return static_cast<int32_t>(ReadLittleEndian(sizeof(int32_t))); }
    int64_t ReadLong() { return static_cast<int64_t>(ReadLittleEndian(sizeof(int64_t))); }
    bool ReadBool() { return ReadLittleEndian(1) != 0; }
    // What is not valid UTF-8 becomes U+FFFD.
    std::string ReadString();
    // A view into the reader's own data.
    std::span<const uint8_t> ReadBytes(size_t count);

    size_t Remaining() const { return data.size() - position; }

private:
    uint64_t ReadLittleEndian(size_t size);
    size_t ReadLength();
    [[noreturn]] void Fail(const char* problem);

    Bytes data;
    size_t position = 0;
};

}  // namespace Daub
