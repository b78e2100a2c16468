/*
 * Drives GameSave from the written bytes up to the copies in the cloud. SaveNumber and Open are
 * the two ends of a round trip: the first hands over a file of one number, the second loads a file
 * by name. Saves are queued and reach the disk as frames pass, so tests look with OnDisk when the
 * timing matters and with SaveFile when only the result does. The failure cases swap the shared
 * Disk for one that breaks at a chosen call, and the last tests cover the flush at pause or exit
 * and the handover to a cloud.
 */
#include "framework/core/save/game_save.h"

#include <map>

#include "framework/core/save/cloud_save_manager_base.h"
#include "framework/core/save/game_save_manager.h"
#include "framework/core/save/local_saves.h"
#include "framework/core/startup/core_managers.h"
#include "framework/core/startup/resource_manager.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The bytes that SaveNumber produces: version 0 in four bytes, then the number with its lowest
// byte first. 37 gives 0 0 0 0 37 0 0 0, and a value above 255 cannot be expressed here.
Bytes FileOf(uint8_t value) {
    return {0, 0, 0, 0, value, 0, 0, 0};
}

void SaveNumber(std::string_view name, int value) {
    GameSave save(GameSave::Type::WRITE, 0);
    save.WriteInt(value);
    save.Save(name);
}

GameSave Open(std::string_view name) {
    GameSave save(GameSave::Type::READ);
    save.Load(name);
    return save;
}

// Without asking the writer to hurry.
Bytes OnDisk(std::string_view name) {
    return Disk().ReadFile(LocalSaves::Path(name));
}

using GameSaveTest = FrameworkTest;

TEST_F(GameSaveTest, TheFormatIsExactAndReadsBack) {
    const std::string text(200, 'x');
    GameSave save(GameSave::Type::WRITE, 3);
    save.WriteInt(-2);
    save.WriteLong(0x0102030405060708);
    save.WriteBool(true);
    save.WriteString("");
    save.WriteString("aé");
    save.WriteString(text);
    save.Save("all.bin");

    // Version 3 comes first, then -2 as FE FF FF FF and the long from its lowest byte up. A text
    // starts with its length in bytes, not letters, so "aé" has 3. Lengths take seven bits per
    // byte, the top bit meaning that more follows: 200 is 72 + 128, hence C8 and then 1.
    Bytes expected{3, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 8, 7, 6, 5, 4, 3, 2, 1, 1, 0, 3, 'a', 0xC3, 0xA9, 0xC8, 1};
    expected.insert(expected.end(), text.begin(), text.end());
    EXPECT_EQ(SaveFile("all.bin"), expected);

    GameSave read = Open("all.bin");
    EXPECT_EQ(read.GetVersion(), 3);
    EXPECT_EQ(read.ReadInt(), -2);
    EXPECT_EQ(read.ReadLong(), 0x0102030405060708);
    EXPECT_TRUE(read.ReadBool());
    for (const char* value : {"", "aé", text.c_str()}) EXPECT_EQ(read.ReadString("?"), value);
    EXPECT_THAT(log.errors, IsEmpty());
    // Past the end of the file the caller's default comes back and one error is logged.
    EXPECT_EQ(read.ReadInt(9), 9);
    EXPECT_EQ(log.errors.size(), 1);
}

TEST_F(GameSaveTest, DamagedTextsAndCountsStayWithinTheFile) {
    const auto open = [](Bytes fields) {
        // Four zero bytes stand for the version, so the cases below list only the fields after it.
        fields.insert(fields.begin(), 4, 0);
        PutSaveFile("bad.bin", fields);
        return Open("bad.bin");
    };
    // The first three have an unusable length: 2147483647 with a single byte behind it, one that
    // runs on past five bytes, and one cut off after its first byte. They give the fallback. In
    // the others the length is fine but the UTF-8 is not. A sequence cut short becomes one U+FFFD,
    // while the three bytes of an encoded surrogate become three.
    const std::pair<Bytes, std::string> texts[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}, "fallback"},
        {{0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, "fallback"},
        {{0x80}, "fallback"},
        {{4, 'a', 0xE2, 0x82, 'b'}, "a\uFFFDb"},
        {{3, 0xED, 0xA0, 0x80}, "\uFFFD\uFFFD\uFFFD"},
        {{1, 0xF0}, "\uFFFD"},
    };
    for (const auto& [bytes, text] : texts) EXPECT_EQ(open(bytes).ReadString("fallback"), text);

    // The argument is the least size of an element, which limits the count to what the rest of the
    // file could hold. Eight bytes would allow two elements, so the stored 1 stands.
    EXPECT_EQ(open({1, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}).ReadCount(4), 1);
    // A count of 2147483647 with nine bytes left comes down to 9 / 4 = 2, and so cannot cause a
    // huge allocation. A negative count becomes 0.
    EXPECT_EQ(open({0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4, 5, 6, 7, 8, 9}).ReadCount(4), 2);
    EXPECT_EQ(open({0xFF, 0xFF, 0xFF, 0xFF, 1}).ReadCount(), 0);
    GameSave cutShort = open({1, 1});
    EXPECT_EQ(cutShort.ReadInt(5), 5);
    // The two bytes left over are both 1, yet the result is false: after a failed read the rest is
    // not taken for the next field.
    EXPECT_FALSE(cutShort.ReadBool());
}

TEST_F(GameSaveTest, WritesCoalesceAndGoOneAtATimeBehindABackup) {
    PutSaveFile("a.bin", FileOf(1));
    SaveNumber("a.bin", 2);
    SaveNumber("b.bin", 3);
    // Replaces the 2 that is still waiting. The backup below therefore holds 1, the content before
    // the only write, and b.bin is still absent because its turn comes later.
    SaveNumber("a.bin", 37);
    Step();
    engine.SettleBackgroundWork();
    EXPECT_EQ(OnDisk("a.bin"), FileOf(37));
    EXPECT_EQ(OnDisk("a.bin1"), FileOf(1));
    EXPECT_FALSE(GameSave::Exists("b.bin"));
    Step(2);
    EXPECT_EQ(OnDisk("b.bin"), FileOf(3));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(GameSaveTest, AWriteBeyondTheQueueLimitIsReported) {
    // The loop runs once more than the limit, so the name "50" is the one refused.
    for (size_t i = 0; i <= Internal::GameSaveManager::MAX_SAVE_QUEUE_SIZE; ++i) SaveNumber(std::to_string(i), 1);
    // "0" is already waiting, so its data is replaced and it takes no further place. A second
    // error would break the check below.
    SaveNumber("0", 2);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("\"50\"")));
}

TEST_F(GameSaveTest, AnEmptyFileIsMendedFromItsBackupOrDeleted) {
    PutSaveFile("a.bin", {});
    PutSaveFile("a.bin1", FileOf(4));
    // Loading does more than read the backup: it also puts the content back into a.bin.
    EXPECT_EQ(Open("a.bin").ReadInt(), 4);
    EXPECT_EQ(OnDisk("a.bin"), FileOf(4));

    PutSaveFile("a.bin", {});
    SaveNumber("a.bin", 5);
    EXPECT_EQ(SaveFile("a.bin1"), FileOf(4)) << "an empty file is not worth a backup";

    PutSaveFile("b.bin", {});
    // Nothing was loaded, so the default is returned, and this read adds no error to the two
    // expected below.
    EXPECT_EQ(Open("b.bin").ReadInt(7), 7);
    EXPECT_FALSE(GameSave::Exists("b.bin"));
    EXPECT_THAT(log.errors, ElementsAre("File \"a.bin\" was 0 bytes but a backup was used successfully",
                                        "File \"b.bin\" is 0 bytes and no backup is available"));
}

// Fails one system call, or that one and all after it, as when the process dies. It writes three bytes at a time.
class FailingDisk final : public Disk {
public:
    FailingDisk(int failingCall, bool staysDown) : callsLeft(failingCall), staysDown(staysDown) {}
    bool HasFailed() const { return callsLeft < 0; }

private:
    bool Fails() {
        errno = EIO;
        // The count passes from 0 to -1 at exactly one call, the one to fail. With failingCall 2,
        // two calls succeed and the third fails. Later counts are lower still and fail only if the
        // disk stays down.
        return --callsLeft == -1 || (staysDown && HasFailed());
    }
    int Open(const std::string& path, int flags) override { return Fails() ? -1 : Disk::Open(path, flags); }
    long Read(int file, std::span<uint8_t> buffer) override { return Fails() ? -1 : Disk::Read(file, buffer); }
    long Write(int file, std::span<const uint8_t> data) override {
        // A write may legally take fewer bytes than offered, so the caller has to loop. The eight
        // bytes of FileOf need three writes.
        return Fails() ? -1 : Disk::Write(file, data.first(std::min<size_t>(data.size(), 3)));
    }
    int Sync(int file) override { return Fails() ? -1 : Disk::Sync(file); }
    // The real close comes first, so a pretended failure does not leak the descriptor.
    int Close(int file) override { return Disk::Close(file) < 0 || Fails() ? -1 : 0; }
    int Rename(const std::string& from, const std::string& to) override {
        return Fails() ? -1 : Disk::Rename(from, to);
    }
    int Unlink(const std::string& path) override { return Fails() ? -1 : Disk::Unlink(path); }

    int callsLeft;
    bool staysDown;
};

TEST_F(GameSaveTest, WhicheverFileOperationFailsTheOldOrTheNewContentRemains) {
    for (const bool staysDown : {false, true}) {
        int call = 0;
        // Moves the failure one call further in each round, until a round ends without reaching
        // it.
        for (bool failed = true; failed; ++call) {
            SCOPED_TRACE(call);
            PutSaveFile("a.bin", FileOf(2));
            PutSaveFile("a.bin1", FileOf(1));
            log.errors.clear();

            const auto disk = std::make_shared<FailingDisk>(call, staysDown);
            Disk::Current() = disk;
            SaveNumber("a.bin", 3);
            Step(2);
            // The checks below must read through a working disk.
            Disk::Current() = std::make_shared<Disk>();
            // Must be set before the continue below, or the loop would not notice the round
            // without a failure.
            failed = disk->HasFailed();

            EXPECT_THAT(OnDisk("a.bin1"), testing::AnyOf(FileOf(1), FileOf(2)));
            // The new content arrived, so a failure after that point need not be reported.
            if (OnDisk("a.bin") == FileOf(3)) continue;
            EXPECT_EQ(OnDisk("a.bin"), FileOf(2));
            EXPECT_FALSE(log.errors.empty()) << "a lost write is reported";
        }
        // With n calls in a save the loop ends at n + 1, so this demands at least 15 calls and
        // guards against a test that breaks nothing.
        EXPECT_GT(call, 15);
    }
}

// Saves from inside the closing callbacks. One is spawned before the core managers and one after,
// so that a flush tied to either order of callbacks would lose a file.
struct LastMomentSaver final : Component {
    explicit LastMomentSaver(std::string fileName) : name(std::move(fileName)) {}
    void OnPause(bool /*paused*/) override { SaveNumber(name + "-pause", 1); }
    void OnQuit() override { SaveNumber(name + "-quit", 1); }
    void OnDestroy() override { SaveNumber(name + "-destroy", 1); }

    std::string name;
};

TEST(SaveAtExitTest, EverySaveBeforeAndDuringAPauseOrAQuitReachesTheDisk) {
    const TempDir dataDir;
    const auto isSaved = [&](const std::string& name) { return Disk::FileExists(dataDir.Path() + "/Saves/" + name); };
    {
        Engine engine({.dataDir = dataDir.Path()});
        Node("Before").With<LastMomentSaver>("before").Spawn();
        CoreManagers({}).Spawn();
        Node("After").With<LastMomentSaver>("after").Spawn();

        SaveNumber("queued", 1);
        engine.SetPaused(true);
        // No frame has passed since the pause, so the files must be written before SetPaused
        // returns.
        for (const char* name : {"queued", "before-pause", "after-pause"}) EXPECT_TRUE(isSaved(name)) << name;
        engine.SetPaused(false);
        SaveNumber("last", 1);
    }
    for (const char* name : {"last", "before-quit", "after-quit", "before-destroy", "after-destroy"}) {
        EXPECT_TRUE(isSaved(name)) << name;
    }
}

// A cloud kept in a map. It becomes available one real second into InitialWait, and only if
// LoadAll was called before that second is over.
struct FakeCloud final : CloudSaveManagerBase {
    bool IsCloudSaveAvailable() override { return available; }
    void LoadAll(bool /*networkOnly*/) override { loading = true; }
    bool Exists(const std::string& name) override { return files.contains(name); }
    void Delete(const std::string& name) override { files.erase(name); }
    // Throws for an unknown name, so the code under test has to ask Exists first.
    Bytes GetSaveData(const std::string& name) override { return files.at(name); }
    void Save(const std::string& name, Bytes data) override { files[name] = std::move(data); }
    Routine InitialWait() override {
        co_await WaitRealtime(1);
        available = loading;
    }

    bool loading = false;
    bool available = false;
    std::map<std::string, Bytes> files;
};

TEST_F(GameSaveTest, OnceTheCloudHasLoadedItAloneIsReadAndBothAreWritten) {
    PutSaveFile("a.bin", FileOf(1));
    auto& cloud = Load<FakeCloud>();
    EXPECT_FALSE(GameSave::Exists("a.bin"));

    cloud.files["a.bin"] = FileOf(2);
    EXPECT_EQ(Open("a.bin").ReadInt(), 2);
    SaveNumber("a.bin", 3);
    EXPECT_EQ(cloud.files["a.bin"], FileOf(3));
    GameSave::Delete("a.bin");
    EXPECT_THAT(cloud.files, IsEmpty());
    // The delete reached only the cloud. The local file remains and shows that the save of 3 went
    // to both places.
    EXPECT_EQ(SaveFile("a.bin"), FileOf(3));

    SaveNumber("new.bin", 4);
    EXPECT_EQ(SaveFile("new.bin"), FileOf(4));
    EXPECT_THAT(log.errors, IsEmpty()) << "a file new to this device has no old self to back up";
}

}  // namespace

}  // namespace Daub
