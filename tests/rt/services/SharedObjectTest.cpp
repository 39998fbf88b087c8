/*
 * Tests named entries stored as AMF 3 files in the storage folder's "shared" directory. Opening an
 * entry loads its file, changes stay in memory until flush, and clear also deletes the file.
 * Failures show as a status, an empty entry or a null pointer.
 */
#include <gtest/gtest.h>

#include "support/TempRoots.h"
#include "rt/SharedObject.h"
#include "rt/Trace.h"

using rt::SharedObject;
using rt::Value;
using Flush = SharedObject::FlushStatus;

using SharedObjects = TempRoots;

TEST_F(SharedObjects, KeepFlushedMembersAcrossOpenings) {
    auto entry = SharedObject::getLocal("Brackenfold_Zorbinth");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->data().members.empty());
    entry->data().set("iData", Value::bytes({1, 2, 3}));
    entry->data().set("count", 7);
    EXPECT_EQ(entry->flush(), Flush::Flushed);
    EXPECT_TRUE(std::filesystem::is_regular_file(storageDir() / "shared/Brackenfold_Zorbinth.amf3"));

    entry->data().set("count", 8);  // not flushed: not stored
    // The first entry is still open with 8 in memory, but a new opening reads the file and finds
    // 7.
    auto again = SharedObject::getLocal("Brackenfold_Zorbinth");
    EXPECT_EQ(again->data().get("iData").asBytes(), (rt::Bytes{1, 2, 3}));
    EXPECT_EQ(again->data().get("count"), Value(7));

    again->clear();
    EXPECT_TRUE(SharedObject::getLocal("Brackenfold_Zorbinth")->data().members.empty());
    EXPECT_FALSE(std::filesystem::exists(storageDir() / "shared/Brackenfold_Zorbinth.amf3"));
}

TEST_F(SharedObjects, ReportFailuresAndOpenDamagedEntriesEmpty) {
    // An anonymous dynamic object whose first member name claims 4 bytes (09) where the file ends.
    put(storageDir() / "shared/damaged.amf3", "\x0A\x0B\x01\x09");
    rt::TraceCapture trace;
    auto damaged = SharedObject::getLocal("damaged");
    ASSERT_TRUE(damaged);
    EXPECT_TRUE(damaged->data().members.empty());
    EXPECT_TRUE(trace.contains("[SharedObject] damaged: AMF 3"));

    damaged->data().set("f", rt::Function([](auto) { return Value(); }));
    EXPECT_EQ(damaged->flush(), Flush::Failed);
    // A function cannot be encoded, and the failed flush leaves the previous file as it was.
    EXPECT_EQ(contentOf(storageDir() / "shared/damaged.amf3"), std::string("\x0A\x0B\x01\x09"));

    std::filesystem::remove_all(storageDir() / "shared");
    // A plain file now holds the folder's name, so the folder cannot be created.
    put(storageDir() / "shared", "a file where the folder should be");
    auto blocked = SharedObject::getLocal("blocked");
    blocked->data().set("x", 1);
    EXPECT_EQ(blocked->flush(), Flush::Failed);

    for (const char* refused : {"", "../outside", "/etc/passwd", "folder/"}) {
        EXPECT_EQ(SharedObject::getLocal(refused), nullptr) << refused;
    }
}
