// One read or one write of a whole save file: a version, then the owner's fields in the owner's fixed order. A field
// that the file lacks reads as its fallback, which is how older files stay readable. Failures are logged, never thrown.
//
//     GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);    GameSave save(GameSave::Type::READ);
//     save.WriteInt(gemCount);                                    save.Load(SAVE_FILE_NAME);
//     save.Save(SAVE_FILE_NAME);                                  gemCount = save.ReadInt();
//
// While the cloud copy is available it alone is read, tested and deleted, and writes go to both copies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/wall_clock.h"
#include "framework/core/save/binary_reader.h"
#include "framework/core/save/binary_writer.h"

namespace Daub {

class GameSave {
public:
    enum class Type { READ, WRITE };

    // Only a WRITE save is given a version.
    explicit GameSave(Type saveType, int saveVersion = -1);

    static bool Exists(std::string_view name);
    static void Delete(std::string_view name);

    void Load(std::string_view name);
    int GetVersion() const { return version; }
    int ReadInt(int fallback = 0);
    int64_t ReadLong(int64_t fallback = 0);
    bool ReadBool(bool fallback = false);
    std::string ReadString(std::string fallback = "");
    // A time that was written with WriteLong. Nothing when it lies outside the calendar, which shows that the file is
    // damaged; a time that the file lacks is the calendar's first.
    std::optional<Ticks> ReadTime();
    // The way to read the number of records that follow: never negative, and never more than the rest of the file
    // has room for when each takes at least `minRecordSize` bytes.
    int ReadCount(size_t minRecordSize = 1);

    void WriteInt(int value);
    void WriteLong(int64_t value);
    void WriteBool(bool value);
    void WriteString(std::string_view value);
    void Save(std::string_view name) const;
    // Waits for the disk, and answers whether the file is there as it was written.
    [[nodiscard]] bool SaveNow(std::string_view name) const;

private:
    template <class T>
    T Read(T (BinaryReader::*read)(), T fallback);
    bool CanWrite() const;

    Type type;
    int version = 0;
    std::optional<BinaryReader> reader;
    BinaryWriter writer;
};

}  // namespace Daub
