/*
 * Appends values to a growing buffer, lowest bits first.
 */
#include "framework/core/save/binary_writer.h"

namespace Daub {

void BinaryWriter::WriteLittleEndian(int64_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) data.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void BinaryWriter::WriteString(std::string_view value) {
    constexpr size_t MORE = 0x80;
    size_t length = value.size();
    // A length of 300 becomes AC 02: its low seven bits with the high bit set to announce more,
    // then 300 >> 7 = 2.
    for (; length >= MORE; length >>= 7) data.push_back(static_cast<uint8_t>(length | MORE));
    data.push_back(static_cast<uint8_t>(length));
    data.insert(data.end(), value.begin(), value.end());
}

}  // namespace Daub
