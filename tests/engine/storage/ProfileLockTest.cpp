/*
 * Checks that a folder serves one engine at a time: while the fixture's engine runs, a second
 * process that tries to take the lock is refused, whatever has been done to the lock file. Tests
 * that need the folder free stop the engine first and start it again at their end. A folder that
 * cannot be locked is a separate case, in which Take returns a warning instead of throwing.
 */
#include "engine/storage/ProfileLock.h"

#include <sys/stat.h>

#include <regex>

#include "support/EngineTest.h"
#include "support/StoreFaults.h"

using namespace std::filesystem;

namespace {

using ProfileLockTest = EngineTest;

/// Whether another process, run by the player, is turned away from the folder that the engine uses.
bool IsSecondCopyRefused(const path& folder) {
    // AsPlayer yields 0 when the callback returned true, so a caught ProfileInUse becomes true
    // here and a lock that was got becomes false.
    return AsPlayer(folder, [&] {
               try {
                   static_cast<void>(engine::ProfileLock().Take(folder));
               } catch (const engine::ProfileInUse&) {
                   return true;
               }
               return false;
           }) == 0;
}

TEST_F(ProfileLockTest, ASecondCopyIsTurnedAwayUntilTheFirstEnds) {
    EXPECT_TRUE(IsSecondCopyRefused(DataFolder()));
    StopEngine();
    EXPECT_FALSE(IsSecondCopyRefused(DataFolder()));
    StartEngine();
}

TEST_F(ProfileLockTest, WhateverIsDoneToTheLockFileASecondCopyIsTurnedAway) {
    const path file = DataFolder() / "profile.lock";
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"deleted", [&] { remove(file); }},
        {"unreadable", [&] { chmod(file.c_str(), 0); }},
        {"a dangling link", [&] { remove(file), create_symlink(DataFolder() / "gone" / "profile.lock", file); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(IsSecondCopyRefused(DataFolder())) << name;
        // The engine stops before the file is removed, so that the next change meets what a new
        // start leaves.
        StopEngine();
        remove(file);
        StartEngine();
    }
}

TEST_F(ProfileLockTest, AFolderThatCannotBeLockedAtAllSaysSoAndWhy) {
    StopEngine();
    chmod((DataFolder() / "profile.lock").c_str(), 0);
    chmod(DataFolder().c_str(), 0300);  // its owner may make and open files in it, but not list it
    const int outcome = AsPlayer(DataFolder(), [this] {
        engine::ProfileLock lock;
        const std::string warning = lock.Take(DataFolder()).value_or("");
        // Both reasons, each the real one.
        return lock.IsUnguarded() && std::regex_search(warning, std::regex("Permission denied.*Permission denied"));
    });
    chmod(DataFolder().c_str(), 0755);
    EXPECT_EQ(outcome, 0);
    StartEngine();
}

}  // namespace
