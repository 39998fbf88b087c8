/*
 * Checks the storage facade OFileSystem against real files in temporary folders. The facade is
 * static: the back end behind it is the first one given to init, or the object store if a call
 * comes before any init, and it stays until reset. The fixtures therefore reset it around each
 * test, and what a test does before init decides what it covers. The tests write through the
 * facade and compare the files on disk, the values read back and the trace.
 */
#include <gtest/gtest.h>

#include "engine/core/OFileSystemANDROID.h"
#include "rt/Amf3.h"
#include "rt/Files.h"
#include "rt/Trace.h"
#include "support/TempRoots.h"

using rt::Value;

namespace {

// Temporary folders, and a storage facade that has not chosen its back end yet.
class StorageRoots : public TempRoots {
protected:
    void SetUp() override {
        TempRoots::SetUp();
        // The chosen back end is static state that would carry over from an earlier test, and init
        // does not replace a choice already made. Without this reset the outcome would depend on
        // the order of the tests.
        OFileSystem::reset();
    }
    void TearDown() override {
        // Reset comes before the base class's clean-up, the reverse of SetUp, so the back end is
        // let go first.
        OFileSystem::reset();
        TempRoots::TearDown();
    }

    // Copies the whole range of the string, so zero bytes inside it count too: the byte array case
    // below has one at each end.
    static rt::Bytes bytesOf(const std::string& text) { return rt::Bytes(text.begin(), text.end()); }
};

// For tests of the file back end. Tests that need files in place before init, or another back end,
// use StorageRoots directly.
class FileStorage : public StorageRoots {
protected:
    void SetUp() override {
        StorageRoots::SetUp();
        // Must follow the reset in StorageRoots::SetUp; an init after an earlier choice would
        // change nothing.
        OFileSystem::init<OFileSystemANDROID>();
    }
};

// A back end that answers every call with a mark of its own.
class MarkedBackEnd final : public OFileSystem {
protected:
    bool _saveFile(std::string_view, std::string_view, const Value&) override { return true; }
    // The answer does not depend on the name or the kind, so reading "marked" proves which back
    // end took the call.
    Value _readFile(std::string_view, std::string_view) override { return "marked"; }
};

}  // namespace

TEST_F(FileStorage, StoresEachKindAsItsPlainBytesAndReadsItBack) {
    const Value object = Value::object({{"level", 3}, {"name", "ÉVA"}});
    struct Case {
        std::string_view kind;
        Value value;
        rt::Bytes file;
    };
    // The third column is the expected file content: byte arrays and strings go to disk with no
    // header or length added, objects as their AMF3 encoding.
    const Case cases[] = {
        {OFileSystem::DATATYPE_BYTEARRAY, Value::bytes({0, 1, 255, 0}), {0, 1, 255, 0}},
        {OFileSystem::DATATYPE_STRING, "Grüße, Ёлка ✓", bytesOf("Grüße, Ёлка ✓")},
        {OFileSystem::DATATYPE_OBJECT, object, *rt::amf3::write(object)},
    };
    for (const auto& [kind, value, file] : cases) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(OFileSystem::saveFile("kinds/one", kind, value));
        EXPECT_EQ(bytesOf(contentOf(storageDir() / "kinds/one")), file);
        Value read = OFileSystem::readFile("kinds/one", kind);
        // Both values are compared through their AMF3 encoding, which gives one comparison for
        // byte arrays, strings and objects alike.
        EXPECT_EQ(*rt::amf3::write(read), *rt::amf3::write(value));
    }
}

TEST_F(FileStorage, MakesMissingFoldersAndReplacesLongerFiles) {
    ASSERT_TRUE(OFileSystem::saveFile("ad/cache/list.xml", OFileSystem::DATATYPE_STRING, "a long first content"));
    // The second text is shorter than the first, so a save that overwrote in place without cutting
    // the file would leave the tail of "a long first content" behind.
    ASSERT_TRUE(OFileSystem::saveFile("ad/cache/list.xml", OFileSystem::DATATYPE_STRING, "short"));
    EXPECT_EQ(contentOf(storageDir() / "ad/cache/list.xml"), "short");
}

TEST_F(FileStorage, ReadsAMissingFileAsNullWithoutATrace) {
    rt::TraceCapture trace;
    EXPECT_TRUE(OFileSystem::readFile("never/saved", OFileSystem::DATATYPE_BYTEARRAY).isNull());
    // A missing file is an ordinary answer, not an error. Callers can probe for a file without
    // filling the trace; the link in the next test gives null too, but with a message.
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(FileStorage, ReadsALinkAsNoFileButSaysSo) {
    put(base() / "elsewhere", "theirs");
    std::filesystem::create_symlink(base() / "elsewhere", storageDir() / "linked");
    rt::TraceCapture trace;
    EXPECT_TRUE(OFileSystem::readFile("linked", OFileSystem::DATATYPE_BYTEARRAY).isNull());
    EXPECT_TRUE(trace.contains("Error in read File: linked (a symbolic link, not followed)"));
    // Saving under its name replaces the link, never what it points to.
    EXPECT_TRUE(OFileSystem::saveFile("linked", OFileSystem::DATATYPE_STRING, "mine"));
    EXPECT_EQ(contentOf(base() / "elsewhere"), "theirs");
    EXPECT_EQ(contentOf(storageDir() / "linked"), "mine");
}

TEST_F(FileStorage, ReportsFailuresWithTheirNames) {
    put(storageDir() / "broken", "\x0A\x0B\x01\x09");
    struct Case {
        std::string_view name;
        std::string_view kind;
        Value value;
    };
    const Case refused[] = {
        {"text", OFileSystem::DATATYPE_BYTEARRAY, "not bytes"},
        {"bytes", OFileSystem::DATATYPE_STRING, Value::bytes({1})},
        {"other", "datatype_other", "text"},
        {"function", OFileSystem::DATATYPE_OBJECT, rt::Function([](auto) { return Value(); })},
        {"../outside", OFileSystem::DATATYPE_STRING, "text"},
    };
    for (const auto& [name, kind, value] : refused) {
        rt::TraceCapture trace;
        // Three kinds of refusal: a value that does not fit its kind or cannot be encoded, an
        // unknown kind, and a path that leaves the storage directory. Each gives false and a trace
        // line, not an exception.
        EXPECT_FALSE(OFileSystem::saveFile(name, kind, value)) << name;
        // The capture is made anew in each pass, so a message from an earlier case cannot satisfy
        // this one. Only the start up to the bracket is fixed; the reason after it may be worded
        // freely.
        EXPECT_TRUE(trace.contains("Error in save File: " + std::string(name) + " (")) << name;
    }
    rt::TraceCapture trace;
    EXPECT_TRUE(OFileSystem::readFile("broken", OFileSystem::DATATYPE_OBJECT).isNull());
    EXPECT_TRUE(trace.contains("Error in read File: broken ("));
    // The return value alone would not show that "../outside" was refused before anything was
    // written.
    EXPECT_FALSE(std::filesystem::exists(base() / "outside"));
}

TEST_F(FileStorage, ResolvesPathsInsideTheStorageDirectoryOnly) {
    EXPECT_EQ(OFileSystem::resolvePath("ad/"), "app-storage:/ad/");
    rt::TraceCapture trace;
    EXPECT_EQ(OFileSystem::resolvePath("../ad"), std::nullopt);
}

TEST_F(StorageRoots, OpeningTheFileStorageRemovesWhatInterruptedSavesLeft) {
    // Named as earlier builds named the temporaries of a save (process id and a count from 0), which
    // the next run with the same process id would have met.
    const std::string pid = std::to_string(::getpid());
    // These files must stand before init, because opening the storage is what clears them away.
    // That is why this test uses StorageRoots and makes its own init call.
    for (const char* count : {"0", "1"}) put(storageDir() / (".Brackenfold_Zorbinth.tmp-" + pid + "-" + count), "cut");
    put(storageDir() / "Brackenfold_Zorbinth", "whole");
    rt::TraceCapture trace;
    OFileSystem::init<OFileSystemANDROID>();
    EXPECT_TRUE(trace.contains("removed 2 temporary files of interrupted saves"));
    // The clean-up takes the two temporaries and leaves the finished save, though its name is part
    // of theirs.
    EXPECT_EQ(rt::files::list(rt::FileRoot::Storage, ""), std::vector<std::string>{"Brackenfold_Zorbinth"});
    EXPECT_TRUE(OFileSystem::saveFile("Brackenfold_Zorbinth", OFileSystem::DATATYPE_STRING, "new"));
}

TEST_F(StorageRoots, KeepsTheFirstBackEndChosen) {
    OFileSystem::init<MarkedBackEnd>();
    OFileSystem::init<OFileSystemANDROID>();
    EXPECT_EQ(OFileSystem::readFile("anything", OFileSystem::DATATYPE_STRING), Value("marked"));
    // MarkedBackEnd does not override path resolving, so the base class's answer comes through.
    // The file back end would have given "app-storage:/ad/".
    EXPECT_EQ(OFileSystem::resolvePath("ad/"), std::nullopt);
}

TEST_F(StorageRoots, UsesTheObjectStoreWhenNothingWasChosen) {
    // With no init before it, this save itself settles the choice on the object store.
    ASSERT_TRUE(OFileSystem::saveFile("Brackenfold_Zorbinth", OFileSystem::DATATYPE_BYTEARRAY, Value::bytes({7, 8})));
    OFileSystem::init<OFileSystemANDROID>();  // too late: the object store stays

    EXPECT_TRUE(std::filesystem::is_regular_file(storageDir() / "shared/Brackenfold_Zorbinth.amf3"));
    // The object store keeps its own folder and ending, so a file back end looking for the bare
    // name would not find this save.
    EXPECT_FALSE(std::filesystem::exists(storageDir() / "Brackenfold_Zorbinth"));
    Value read = OFileSystem::readFile("Brackenfold_Zorbinth", OFileSystem::DATATYPE_BYTEARRAY);
    ASSERT_TRUE(read.isBytes());
    EXPECT_EQ(read.asBytes(), (rt::Bytes{7, 8}));
    EXPECT_TRUE(OFileSystem::readFile("never", OFileSystem::DATATYPE_BYTEARRAY).isNull());
    EXPECT_EQ(OFileSystem::resolvePath("ad/"), std::nullopt);

    rt::TraceCapture trace;
    EXPECT_FALSE(OFileSystem::saveFile("../outside", OFileSystem::DATATYPE_STRING, "text"));
    EXPECT_TRUE(trace.contains("OFileSystemSharedObject._saveFile -> Error -> "));
}

// Both back ends tell what stands under a name and move it, as the save file keeps an unreadable save.
TEST_F(StorageRoots, TellsWhatStandsUnderANameAndMovesIt) {
    // Both passes share one storage directory. The object store's files lie under "shared", so the
    // "kept" left by the first pass does not get in the way of the second.
    for (bool files : {true, false}) {
        SCOPED_TRACE(files ? "file storage" : "object store");
        OFileSystem::reset();
        if (files) OFileSystem::init<OFileSystemANDROID>();
        ASSERT_TRUE(OFileSystem::saveFile("save", OFileSystem::DATATYPE_BYTEARRAY, Value::bytes({1, 2})));
        ASSERT_TRUE(OFileSystem::saveFile("kept", OFileSystem::DATATYPE_BYTEARRAY, Value::bytes({9})));
        EXPECT_TRUE(OFileSystem::exists("save"));
        EXPECT_FALSE(OFileSystem::exists("never"));

        // The target already holds {9}. The rename replaces it, and the read below gives {1, 2},
        // the content that was moved.
        EXPECT_TRUE(OFileSystem::renameFile("save", "kept"));
        EXPECT_FALSE(OFileSystem::exists("save"));
        EXPECT_EQ(OFileSystem::readFile("kept", OFileSystem::DATATYPE_BYTEARRAY).asBytes(), (rt::Bytes{1, 2}));
        rt::TraceCapture quiet;
        EXPECT_FALSE(OFileSystem::renameFile("never", "other"));
        EXPECT_FALSE(OFileSystem::exists("other"));
    }
    put(storageDir() / "folder/inner", "x");
    // The loop ended with the object store chosen, so the file back end can only be opened after
    // another reset.
    OFileSystem::reset();
    OFileSystem::init<OFileSystemANDROID>();
    EXPECT_TRUE(OFileSystem::exists("folder")) << "a folder in a file's place is something that cannot be read";
}
