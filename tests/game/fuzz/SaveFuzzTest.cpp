// The save loader on mutated save files: whatever the file holds, the game state built on it runs the
// operations of the screens and saves a tree that reads back and saves again to the same bytes; a file
// it cannot read is kept, byte for byte, as "<name>.bad".
#include "game/engine/game/GameStateFixture.h"
#include "engine/game/SaveFile.h"
#include "rt/Trace.h"
#include "support/Fuzz.h"
#include "support/MemoryStorage.h"

namespace {

using namespace std::string_literals;

const std::vector<std::string> kSaveTokens = {
    "\x0A\x0B\x17OCacheClass"s, "\x0A\x01"s, "\x0A\x00"s, "\x0A\x02"s, "\x06\x00"s, "\x06\x01"s, "\x09\x01\x01"s,
    "\x04\xFF\xFF\xFF\xFF"s, "\x05\x7F\xF8\0\0\0\0\0\0"s, "\x01"s, "\x0DGlobal"s, "\x0FPlayers"s, "\x07Tmp"s,
    "\x1D" "Current Player"s, "\x19Local Scores"s, "\x19OPlayerClass"s, "\x21OGameParamsClass"s, "\x78\x9C"s};

class SaveFuzz : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        OFileSystem::reset();
        OFileSystem::init<MemoryStorage>();
    }
    void TearDown() override {
        MemoryStorage::files.clear();
        GameStateFixture::TearDown();
    }

    static rt::Bytes saved(const std::string& name) {
        auto found = MemoryStorage::files.find(name);
        return found != MemoryStorage::files.end() && found->second.isBytes() ? found->second.asBytes() : rt::Bytes();
    }

    static bool loadAndSave(fuzz::Input input) {
        const rt::Bytes file(input.begin(), input.end());
        MemoryStorage::files = {{kSaveName, rt::Value::bytes(file)}};
        rt::TraceCapture quiet;
        const bool readable = SaveFile::Decode(file).ok();
        {
            auto game = start();
            if (!readable) {
                EXPECT_EQ(saved(SaveFile::UnreadableName(kSaveName, 0)), file);
            }
            exercise(*game);
            EXPECT_TRUE(game->SaveCache());
        }
        const rt::Bytes first = saved(kSaveName);
        EXPECT_TRUE(SaveFile::Decode(first)) << "the save written cannot be read";
        EXPECT_TRUE(start()->SaveCache());
        EXPECT_EQ(saved(kSaveName), first) << "read and saved again, the save changed";
        return readable;
    }
};

}  // namespace

TEST_F(SaveFuzz, AnySaveGivesAGameStateThatSavesAReadableTree) {
    fuzz::run({.name = "save",
               .folder = fuzz::folder("game", "save"),
               .dictionary = kSaveTokens,
               .target = loadAndSave,
               .runs = 1500});
}
