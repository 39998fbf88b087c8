/*
 * Checks that a storage folder has one lock holder at a time, and that the lock comes free both
 * when its holder object is destroyed and when the holding process is killed. A refusal tells a
 * folder in use from other errors and names the holder's process id.
 */
#include "rt/StorageLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/TempFolder.h"

namespace {

class StorageLockTest : public ::testing::Test {
protected:
    TempFolder folder{"storage-lock"};
};

}  // namespace

TEST_F(StorageLockTest, IsHeldByOneTakerAtATime) {
    {
        auto first = rt::StorageLock::take(folder.path());
        ASSERT_TRUE(first) << first.error().reason;
        // The same process is refused as well, so the id in the message is its own.
        auto second = rt::StorageLock::take(folder.path());
        ASSERT_FALSE(second);
        EXPECT_TRUE(second.error().inUse);
        EXPECT_EQ(second.error().reason, "the storage folder " + folder.path().string() +
                                             " is in use by another program (process " + std::to_string(::getpid()) + ")");
    }
    EXPECT_TRUE(rt::StorageLock::take(folder.path())) << "free again once its holder let it go";

    auto nowhere = rt::StorageLock::take(folder.path() / "missing");
    ASSERT_FALSE(nowhere);
    EXPECT_FALSE(nowhere.error().inUse);
}

TEST_F(StorageLockTest, ALockLeftByAKilledProgramIsTakenOver) {
    // The child reports through the pipe once it has tried the lock; without that wait the parent
    // could take the lock first.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        auto lock = rt::StorageLock::take(folder.path());
        char taken = lock ? 'y' : 'n';
        if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    auto refused = rt::StorageLock::take(folder.path());
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().reason.find("(process " + std::to_string(holder) + ")"), std::string::npos);

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // SIGKILL runs no destructors, so the child never released the lock itself. Waiting for the
    // child first makes sure it is gone.
    EXPECT_TRUE(rt::StorageLock::take(folder.path()));
}
