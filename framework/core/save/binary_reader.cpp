/*
 * Takes values off the front of a byte buffer. Reads pass through ReadBytes, which checks the
 * count and moves the position; integers and text lengths are put together byte by byte, and text
 * is checked one UTF-8 sequence at a time. Fail jumps to the end of the data, so nothing behind a
 * broken field is taken for a good one.
 */
#include "framework/core/save/binary_reader.h"

#include <stdexcept>

namespace Daub {
namespace {

struct Utf8Sequence {
    size_t length = 1;
    bool valid = false;
};

// The character at the front of `bytes`, or as much of a broken one as could have begun a character.
Utf8Sequence FirstSequence(std::span<const uint8_t> bytes) {
    const uint8_t lead = bytes[0];
    // Bytes 80 to C1 and F5 to FF cannot begin a character, so they count as broken sequences of
    // one byte.
    if (lead < 0xC2 || lead > 0xF4) return {1, lead < 0x80};
    const size_t length = 2 + (lead >= 0xE0 ? 1 : 0) + (lead >= 0xF0 ? 1 : 0);

    // Narrower bounds on the second byte rule out overlong forms, surrogates and what lies beyond U+10FFFF.
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF4) high = 0x8F;
    for (size_t i = 1; i < length; ++i, low = 0x80, high = 0xBF) {
        // The offending byte is left for the next sequence: E2 82 41 gives an invalid length of 2,
        // hence one U+FFFD, and then the letter A.
        if (i == bytes.size() || bytes[i] < low || bytes[i] > high) return {i, false};
    }
    return {length, true};
}

}  // namespace

std::span<const uint8_t> BinaryReader::ReadBytes(size_t count) {
    // Comparing with what remains, instead of adding to the position, keeps a huge count from
    // overflowing.
    if (count > Remaining()) Fail("Unable to read beyond the end of the saved data");
    position += count;
    return std::span(data).subspan(position - count, count);
}

uint64_t BinaryReader::ReadLittleEndian(size_t size) {
    uint64_t value = 0;
    int shift = 0;
    for (const uint64_t byte : ReadBytes(size)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

size_t BinaryReader::ReadLength() {
    constexpr int MAX_LENGTH_BYTES = 5;
    uint64_t length = 0;
    for (int i = 0; i < MAX_LENGTH_BYTES; ++i) {
        const uint64_t byte = ReadLittleEndian(1);
        // Seven bits a byte, lowest first: AC 02 gives 44 + (2 << 7) = 300.
        length |= (byte & 0x7F) << (7 * i);
        if (byte < 0x80) return length;
    }
    Fail("The length of a saved text is malformed");
}

std::string BinaryReader::ReadString() {
    std::string text;
    for (std::span<const uint8_t> rest = ReadBytes(ReadLength()); !rest.empty();) {
        const Utf8Sequence sequence = FirstSequence(rest);
        if (sequence.valid) {
            text.append(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(sequence.length));
        } else {
            text += "\uFFFD";
        }
        rest = rest.subspan(sequence.length);
    }
    return text;
}

void BinaryReader::Fail(const char* problem) {
    position = data.size();
    throw std::runtime_error(problem);
}

}  // namespace Daub
