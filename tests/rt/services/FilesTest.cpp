/*
 * Exercises the rt::files functions on real temporary folders: reading from the application and
 * storage roots, and writing, copying, renaming and removing in storage. Most calls report failure
 * through a false or empty result plus a trace line, so the tests check both, and then look at the
 * disk directly to see what was left behind. Several tests bring about real system failures with a
 * file-size limit, a killed child process, links, a FIFO and sparse files. The roots are state of
 * the whole process: the fixture provides them, except in the one test that calls init itself.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>

#include "support/TempRoots.h"
#include "rt/Files.h"
#include "rt/Trace.h"

namespace files = rt::files;
using rt::FileRoot;

using Files = TempRoots;

// A cap no test file reaches.
constexpr std::size_t kAnySize = 1u << 20;

TEST_F(Files, RefusesEveryPathThatCouldLeaveItsRoot) {
    // The file outside has known content, so that a write or removal slipping past the checks
    // would show in the comparison at the end.
    put(base() / "x", "outside");
    put(appDir() / "x", "inside");
    // The length of 3 keeps the NUL inside the string, which would otherwise end after "a". The
    // path "ad/../../x" goes down one folder and up two, so it leaves the root although it does
    // not begin with "..".
    const std::string refused[] = {"../x", "/etc/x", std::string("a\0b", 3), "a\\b", "ad/../../x", ".."};
    for (const auto& path : refused) {
        rt::TraceCapture trace;
        EXPECT_FALSE(files::readBytes(FileRoot::Application, path, kAnySize)) << path;
        EXPECT_FALSE(files::writeText(path, "x")) << path;
        EXPECT_FALSE(files::makeDirectories(path)) << path;
        EXPECT_FALSE(files::removeFile(path)) << path;
        EXPECT_FALSE(files::exists(FileRoot::Storage, path)) << path;
        EXPECT_FALSE(files::list(FileRoot::Storage, path)) << path;
        // The source is a valid file here, so only the target path can be the cause of the
        // refusal.
        EXPECT_FALSE(files::copy(FileRoot::Application, "x", path, kAnySize)) << path;
        // One line for each of the seven calls above. That includes exists(), which is silent
        // about a file that is merely missing but does report a refused path.
        EXPECT_EQ(trace.lines().size(), 7u) << path;
        EXPECT_TRUE(trace.contains("refused")) << path;
    }
    EXPECT_EQ(contentOf(base() / "x"), "outside");
}

TEST_F(Files, AWriteThatFailsMidwayLeavesTheOldFileWhole) {
    ASSERT_TRUE(files::writeText("Save", "old content"));
    // A file-size limit makes the second write() of the new content fail, as a full disk would.
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    // By default this signal kills the process when a write crosses the limit. Ignored, it lets
    // the write return an error that the code under test can handle.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered. A process may raise that again up to its hard limit, so the
    // previous value can be restored afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    rt::TraceCapture trace;
    bool written = files::writeBytes("Save", rt::Bytes(64 * 1024, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // Limit and handler are both put back before the checks, so that a failing one cannot leave
    // them changed for later tests.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(trace.contains("[Files] write Save: File too large"));
    // The new content goes to a temporary file first, so a failure partway through never touches
    // the file under its real name.
    EXPECT_EQ(files::readText(FileRoot::Storage, "Save", kAnySize), "old content");
    EXPECT_EQ(files::list(FileRoot::Storage, ""), std::vector<std::string>{"Save"});  // no temporary left
}

TEST_F(Files, AWriteCutShortStopsNoLaterWriteAndItsTemporaryIsRemovedLater) {
    ASSERT_TRUE(files::writeText("Save", "old content"));
    // A copy of this process dies in the middle of its write, as a killed program would: its temporary
    // bears the name this process's next write takes first.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The hard limit may be lowered too, since it applies only to the child, which does not
        // outlive this block.
        rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        // The default action kills the child at the write that crosses 4096 bytes, leaving it no
        // chance to tidy up. Should it survive, it exits normally, and the parent's check for this
        // very signal fails.
        std::signal(SIGXFSZ, SIG_DFL);
        files::writeBytes("Save", rt::Bytes(64 * 1024, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    auto names = files::list(FileRoot::Storage, "");
    ASSERT_EQ(names->size(), 2u);
    // Names are listed in byte order and '.' comes before 'S', so the temporary is first.
    const std::string leftover = names->front();
    EXPECT_TRUE(leftover.starts_with(".Save.tmp-")) << leftover;

    // The first temporary name is already taken by the dead child's file, and the write has to get
    // past that instead of failing.
    EXPECT_TRUE(files::writeText("Save", "new content"));
    EXPECT_EQ(files::readText(FileRoot::Storage, "Save", kAnySize), "new content");

    // What the clean-up keeps: a write under way (its file locked), other dot files, folders, links.
    put(storageDir() / ".Save.tmp-busy", "under way");
    // A flock lock belongs to the open file description, not to the process. The clean-up opens
    // the file anew and so meets this lock as it would one held by another program; read access is
    // enough to take it.
    int busyFd = ::open((storageDir() / ".Save.tmp-busy").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(busyFd, LOCK_EX), 0);
    put(storageDir() / ".hidden", "kept");
    std::filesystem::create_directory(storageDir() / ".Folder.tmp-1");
    std::filesystem::create_symlink(storageDir() / "Save", storageDir() / ".Link.tmp-1");
    // Only the dead child's file goes. A lock ends with the process that held it, so nothing marks
    // that file as still in use.
    EXPECT_EQ(files::removeStaleTemporaries(""), 1u);
    ::close(busyFd);
    // Byte order puts capitals before small letters, hence ".Save.tmp-busy" before ".hidden".
    EXPECT_EQ(files::list(FileRoot::Storage, ""),
              (std::vector<std::string>{".Folder.tmp-1", ".Link.tmp-1", ".Save.tmp-busy", ".hidden", "Save"}));
    EXPECT_EQ(files::readText(FileRoot::Storage, "Save", kAnySize), "new content");
}

TEST_F(Files, WritesReplaceWholeFilesAndTextLosesItsByteOrderMark) {
    ASSERT_TRUE(files::writeText("note.txt", "a much longer first text"));
    // The second text takes 12 bytes in UTF-8 and the first 24, so writing over the old file in
    // place would leave half of the old text behind.
    ASSERT_TRUE(files::writeText("note.txt", "Привет"));
    EXPECT_EQ(files::readText(FileRoot::Storage, "note.txt", kAnySize), "Привет");
    put(appDir() / "localized/en/text.xml", "\xEF\xBB\xBF<root/>");
    EXPECT_EQ(files::readText(FileRoot::Application, "localized/en/text.xml", kAnySize), "<root/>");
    // The raw bytes keep the mark: 3 for it and 7 for "<root/>". Only readText removes it.
    EXPECT_EQ(files::readBytes(FileRoot::Application, "localized/en/text.xml", kAnySize)->size(), 10u);
}

TEST_F(Files, WritesGoToStorageOnlyAndNeedTheirFolder) {
    rt::TraceCapture trace;
    // Writing does not create missing folders; makeDirectories has to come first. That call makes
    // both levels at once and accepts a trailing slash.
    EXPECT_FALSE(files::writeText("ad/new/list.xml", "x"));
    ASSERT_TRUE(files::makeDirectories("ad/new/"));
    ASSERT_TRUE(files::makeDirectories("ad/new"));  // already there
    ASSERT_TRUE(files::writeText("ad/new/list.xml", "x"));
    EXPECT_EQ(contentOf(storageDir() / "ad/new/list.xml"), "x");
    EXPECT_FALSE(std::filesystem::exists(appDir() / "ad"));
}

TEST_F(Files, ListsCopiesAndRemoves) {
    put(appDir() / "ad/5/list.xml", "built-in list");
    put(appDir() / "ad/5/7.jpg", "picture");
    ASSERT_TRUE(files::makeDirectories("ad/cache"));
    ASSERT_TRUE(files::writeText("ad/cache/list.xml", "old list"));
    // The target already holds "old list", and copying replaces it without complaint.
    EXPECT_TRUE(files::copy(FileRoot::Application, "ad/5/list.xml", "ad/cache/list.xml", kAnySize));
    EXPECT_TRUE(files::copy(FileRoot::Application, "ad/5/7.jpg", "ad/cache/7.jpg", kAnySize));
    EXPECT_EQ(files::readText(FileRoot::Storage, "ad/cache/list.xml", kAnySize), "built-in list");
    EXPECT_EQ(files::list(FileRoot::Storage, "ad/cache"), (std::vector<std::string>{"7.jpg", "list.xml"}));
    EXPECT_TRUE(files::isDirectory(FileRoot::Storage, "ad/cache"));
    EXPECT_FALSE(files::isDirectory(FileRoot::Storage, "ad/cache/7.jpg"));
    EXPECT_TRUE(files::exists(FileRoot::Storage, "ad/cache/7.jpg"));

    // Capturing starts here so that the count at the end covers only the calls below. Asking about
    // something missing is an ordinary question and leaves no trace.
    rt::TraceCapture trace;
    EXPECT_FALSE(files::exists(FileRoot::Storage, "ad/missing/7.jpg"));
    EXPECT_TRUE(trace.lines().empty());
    // A folder is not removed as a file, even when the path is right.
    EXPECT_FALSE(files::removeFile("ad/cache"));
    EXPECT_FALSE(files::removeDirectory("ad/cache"));  // not empty
    EXPECT_TRUE(files::removeFile("ad/cache/7.jpg"));
    EXPECT_TRUE(files::removeFile("ad/cache/list.xml"));
    EXPECT_TRUE(files::removeDirectory("ad/cache"));
    EXPECT_FALSE(files::exists(FileRoot::Storage, "ad/cache"));
    // The two refused removals of the folder. The successful ones add nothing, nor does the final
    // question about the folder that is gone.
    EXPECT_EQ(trace.lines().size(), 2u);
}

TEST_F(Files, NeverFollowsALink) {
    put(base() / "outside/secret", "secret");
    // One link stands in the middle of a path and the other at its end, and both kinds have to be
    // refused.
    std::filesystem::create_directory_symlink(base() / "outside", storageDir() / "folder");
    std::filesystem::create_symlink(base() / "outside/secret", storageDir() / "file");
    rt::TraceCapture trace;
    EXPECT_FALSE(files::readBytes(FileRoot::Storage, "file", kAnySize));
    EXPECT_FALSE(files::readBytes(FileRoot::Storage, "folder/secret", kAnySize));
    EXPECT_FALSE(files::writeText("folder/new", "x"));
    EXPECT_FALSE(files::makeDirectories("folder/sub"));
    EXPECT_FALSE(files::list(FileRoot::Storage, "folder"));
    // Removal does not follow the link, but it does not delete the link either: the entry stays
    // until the write below replaces it.
    EXPECT_FALSE(files::removeFile("file"));
    EXPECT_FALSE(files::removeDirectory("folder"));
    EXPECT_FALSE(files::exists(FileRoot::Storage, "file"));
    EXPECT_TRUE(trace.contains("link"));
    // Writing under the link's name replaces the link itself, never its target.
    EXPECT_TRUE(files::writeText("file", "mine"));
    EXPECT_EQ(contentOf(base() / "outside/secret"), "secret");
    EXPECT_EQ(std::filesystem::directory_iterator(base() / "outside")->path().filename(), "secret");
    EXPECT_FALSE(std::filesystem::is_symlink(storageDir() / "file"));
}

TEST_F(Files, RefusesToReadAnythingButARegularFile) {
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does so here. A read that did not guard against this would block the test for good.
    ASSERT_EQ(::mkfifo((storageDir() / "pipe").c_str(), 0600), 0);
    rt::TraceCapture trace;
    EXPECT_FALSE(files::readBytes(FileRoot::Storage, "pipe", kAnySize));  // and does not hang on it
    // An empty path names the root itself, which is a folder.
    EXPECT_FALSE(files::readBytes(FileRoot::Storage, "", kAnySize));
    EXPECT_TRUE(trace.contains("not a regular file"));
}

TEST_F(Files, AddressesNameARootAndAPath) {
    using Parsed = std::optional<std::pair<FileRoot, std::string>>;
    EXPECT_EQ(files::address(FileRoot::Storage, "ad/cache"), "app-storage:/ad/cache");
    EXPECT_EQ(files::parseAddress("app-storage:/ad/cache/1.jpg"), Parsed({FileRoot::Storage, "ad/cache/1.jpg"}));
    EXPECT_EQ(files::parseAddress("app:/icons/256.png"), Parsed({FileRoot::Application, "icons/256.png"}));
    // Without a scheme, a path belongs to the application root.
    EXPECT_EQ(files::parseAddress("global/config.xml"), Parsed({FileRoot::Application, "global/config.xml"}));
    // Only "app:/" is taken off and the remaining slashes stay in the path. Parsing does not judge
    // paths: an absolute one is refused later, when a file function is given it.
    EXPECT_EQ(files::parseAddress("app:///etc/passwd"), Parsed({FileRoot::Application, "//etc/passwd"}));
    // Other schemes give nullopt, which sets them apart from a relative path in the application
    // folder.
    EXPECT_EQ(files::parseAddress("http://127.0.0.1/x"), std::nullopt);
    EXPECT_EQ(files::parseAddress("file:///etc/passwd"), std::nullopt);
}

// Does not use the fixture, because it sets up the roots through init and must clear them itself.
TEST(FilesInit, FindsTheStorageFolderLikeADesktopProgram) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto base = std::filesystem::temp_directory_path() / ("zorbinth-init-" + std::to_string(::getpid()));
    // Copies the value, since the pointer from getenv may no longer be valid after setenv. Unset
    // and empty are treated alike, so restore() unsets a variable that was empty.
    auto saved = [](const char* name) { return std::string(std::getenv(name) ? std::getenv(name) : ""); };
    auto restore = [](const char* name, const std::string& value) {
        if (value.empty()) ::unsetenv(name); else ::setenv(name, value.c_str(), 1);
    };
    std::string previousDataHome = saved("XDG_DATA_HOME"), previousHome = saved("HOME");
    ::setenv("XDG_DATA_HOME", base.c_str(), 1);
    files::init(std::nullopt, std::nullopt);
    EXPECT_EQ(files::rootPath(FileRoot::Storage), base / "zorbinth");
    EXPECT_TRUE(std::filesystem::is_directory(base / "zorbinth"));
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);
    ::setenv("HOME", base.c_str(), 1);
    // Folders passed in take precedence over both environment variables.
    files::init(base / "data", base / "store");
    EXPECT_EQ(files::rootPath(FileRoot::Application), base / "data");
    EXPECT_EQ(files::rootPath(FileRoot::Storage), base / "store");
    // A relative XDG_DATA_HOME is ignored, so the storage folder falls back to .local/share under
    // HOME.
    files::init(std::nullopt, std::nullopt);
    EXPECT_EQ(files::rootPath(FileRoot::Storage), base / ".local/share/zorbinth");
    restore("XDG_DATA_HOME", previousDataHome);
    restore("HOME", previousHome);
    // The roots still point into the folder about to be deleted, so they are cleared first.
    files::setRoots({}, {});
    std::filesystem::remove_all(base);
}

TEST_F(Files, AReadTakesNoMoreThanItsCallersCap) {
    rt::TraceCapture trace;
    put(storageDir() / "exact", std::string(100, 'x'));
    // The cap is inclusive: 100 bytes pass at 100 and are refused at 99.
    EXPECT_EQ(files::readBytes(FileRoot::Storage, "exact", 100)->size(), 100u);
    EXPECT_FALSE(files::readBytes(FileRoot::Storage, "exact", 99));
    EXPECT_FALSE(files::copy(FileRoot::Storage, "exact", "copy", 99));
    // The copy was refused for its size and has not left an empty or partial target either.
    EXPECT_FALSE(std::filesystem::exists(storageDir() / "copy"));
    // A sparse file far larger than memory is refused before anything is held.
    {
        std::ofstream sparse(storageDir() / "huge");
    }
    std::filesystem::resize_file(storageDir() / "huge", std::uintmax_t{100} << 30);
    // The cap is 16 MiB, the 16777216 bytes of the trace line, against a file of 100 GiB.
    EXPECT_FALSE(files::readText(FileRoot::Storage, "huge", 16u << 20));
    EXPECT_TRUE(trace.contains("[Files] read huge: larger than 16777216 bytes"));
}

TEST_F(Files, RenamesAnEntryWithinTheStorage) {
    put(storageDir() / "save", "save bytes");
    put(storageDir() / "old", "replaced");
    put(storageDir() / "folder/inner", "inner");
    put(storageDir() / "full/inner", "kept");
    put(base() / "outside", "outside");
    // Points outside the storage, which shows below that renaming handles the link without
    // touching what it leads to.
    std::filesystem::create_symlink(base() / "outside", storageDir() / "link");
    struct Case {
        const char* from;
        const char* to;
        bool moved;
    };
    // The cases run in order on the same files and build on each other. After the first, "old"
    // holds "save bytes", and later cases try to move that file; "folder" has to survive its
    // failed move to be moved by the next.
    const Case cases[] = {
        {"save", "old", true},                // over a file
        {"folder", "ad/folder", false},       // the target's folder is missing
        {"folder", "moved-folder", true},     // a folder, whole
        {"link", "moved-link", true},         // the link itself
        {"old", "full", false},               // over a folder that holds something
        {"missing", "anything", false},
        {"old", "../escaped", false},
        {"", "root", false},
    };
    rt::TraceCapture trace;
    for (const auto& [from, to, moved] : cases) EXPECT_EQ(files::rename(from, to), moved) << from << " to " << to;
    EXPECT_EQ(contentOf(storageDir() / "old"), "save bytes");
    EXPECT_FALSE(std::filesystem::exists(storageDir() / "save"));
    EXPECT_EQ(contentOf(storageDir() / "moved-folder/inner"), "inner");
    // The moved link still has its old target, so the entry itself was renamed and not the file
    // behind it.
    EXPECT_EQ(std::filesystem::read_symlink(storageDir() / "moved-link"), base() / "outside");
    // Neither the folder's content nor the file that was to replace it is lost in the refused
    // move: "old" is still there with its bytes, as checked above.
    EXPECT_EQ(contentOf(storageDir() / "full/inner"), "kept");
    EXPECT_EQ(contentOf(base() / "outside"), "outside");
    EXPECT_TRUE(trace.contains("[Files] rename old to full: "));
}
