// Builds the bytes of a save file from its fields.
#pragma once

#include <type_traits>

#include "framework/core/save/binary_writer.h"

namespace Daub {

// Each field is an int, an int64_t, a bool or a text. The first is the version.
template <class... Fields>
Bytes SaveBytes(Fields... fields) {
    BinaryWriter writer;
    const auto write = [&writer]<class Field>(Field field) {
        if constexpr (std::is_same_v<Field, bool>) {
            writer.WriteBool(field);
        } else if constexpr (std::is_same_v<Field, int64_t>) {
            writer.WriteLong(field);
        } else if constexpr (std::is_same_v<Field, int>) {
            writer.WriteInt(field);
        } else {
            writer.WriteString(field);
        }
    };
    (write(fields), ...);
    return writer.Data();
}

}  // namespace Daub
