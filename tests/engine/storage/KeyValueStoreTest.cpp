/*
 * Exercises the key-value store on real files: values are set in memory, Save asks for them to be
 * written, and Flush tells whether the writer got them to disk. Results are read back after a
 * restart of the engine, or past the store through a StoreFile of the test's own. Helpers play the
 * outside world, such as another program that locks the database, a slow or full disk, or a player
 * without the rights of root. Much of it guards one rule: a save that was not read in full is
 * never written over.
 */
#include "engine/storage/KeyValueStore.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Options.h"
#include "engine/storage/StoreFile.h"
#include "engine/storage/StoreWriter.h"
#include "support/EngineTest.h"
#include "support/Intruder.h"
#include "support/SlowSyncs.h"
#include "support/SmallDisk.h"
#include "support/StoreFaults.h"

using namespace engine::KeyValueStore;
using namespace std::chrono_literals;

namespace {

/// The store writes on a thread of its own: what it met shows between frames.
class KeyValueStoreTest : public EngineTest {
protected:
    /// Steps frames until the condition holds, for at most 5 s of real time.
    bool Eventually(const std::function<bool()>& condition) {
        // Real time has to pass as well as frames, because the writer runs on its own thread; the
        // sleep gives it that time. The condition is asked again after each step, so one that
        // takes messages from the log uses them up as it goes.
        for (const auto giveUp = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < giveUp;) {
            Step();
            if (condition()) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
};

/// One that waits little for a store it cannot open.
class ImpatientStoreTest : public KeyValueStoreTest {
    // Lets a lock that stays be given up on after 0.3 s. The usual patience has to outlast the 1 s
    // for which AStartWaitsForALockOrAFullDiskToPass keeps the store shut.
    void Configure(engine::Options& options) override { options.storePatience = 0.3f; }
};

TEST_F(KeyValueStoreTest, ValuesKeepTheirTypesAcrossARestart) {
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after 24 of its 26 bytes. The quote would break a statement put together from text, and 0xff
    // is not valid UTF-8.
    const std::string awkward("12'; DROP TABLE entries;\0\xff", 26);
    SetInt("int", INT32_MIN);
    SetFloat("whole", 3);
    SetFloat("tenth", 0.1f);
    SetString("digits", "42");
    SetString("empty", "");
    SetString(awkward, awkward);
    SetInt("deleted", 1);
    ASSERT_TRUE(Save());
    DeleteKey("deleted");  // saved by the shutdown
    Restart();

    EXPECT_EQ(GetInt("int"), INT32_MIN);
    EXPECT_EQ(GetFloat("whole"), 3);
    EXPECT_EQ(GetFloat("tenth"), 0.1f);
    EXPECT_EQ(GetString(awkward), awkward);
    // An empty string is a value of its own, not the nullopt of a missing key.
    EXPECT_EQ(FindString("empty"), "");
    EXPECT_FALSE(HasKey("deleted"));

    // A value asked for as another type gives the fallback and is not converted: 3.0 does not
    // become 3, nor "42" the number 42.
    EXPECT_EQ(GetInt("whole", 7), 7);
    EXPECT_EQ(GetInt("digits", 7), 7);
    EXPECT_EQ(GetFloat("int", 7), 7);
    EXPECT_EQ(FindString("int"), std::nullopt);

    DeleteAll();
    Restart();
    EXPECT_THAT(Keys(), testing::IsEmpty());
}

TEST_F(KeyValueStoreTest, AKilledWriterLosesNothingThatWasSavedAndTearsNothing) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        for (int count = 1;; ++count) {
            SetInt("first", count);
            SetInt("second", count);
            // A count goes into the pipe only after Save and Flush have both succeeded, so each
            // number that the parent reads stands for a save that must survive the kill.
            if (!Save() || !Flush() || write(reports[1], &count, sizeof(count)) < 0) _exit(1);
        }
    }
    // The parent gives up its own writing end; while it held one, the read below would never see
    // the end of the pipe after the child's death.
    close(reports[1]);
    int saved = 0;
    while (read(reports[0], &saved, sizeof(saved)) > 0) {
        // The loop goes on after the kill, to drain counts that were sent before it struck, so
        // saved may end above 1500.
        if (saved == 1500) kill(writer, SIGKILL);  // late enough for the journal to have been folded in once
    }
    close(reports[0]);
    waitpid(writer, nullptr, 0);

    ASSERT_GE(saved, 1500);
    // The kill may fall between a save and its report: with 1502 reported, the store may hold
    // 1503. Both keys were set before the same Save, so they have to agree even then.
    EXPECT_GE(GetInt("first"), saved);
    EXPECT_EQ(GetInt("second"), GetInt("first"));
}

TEST_F(KeyValueStoreTest, AFailedWriteIsReportedAndTriedAgain) {
    SetInt("studs", 5);
    rlimit usual = {};
    getrlimit(RLIMIT_FSIZE, &usual);
    // With a limit of 0 bytes no file can grow, which stands in for a full disk. The hard limit
    // stays as it was, or the soft one could not be raised again afterwards.
    const rlimit fullDisk = {0, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which would end the process; ignored, it leaves the
    // write to fail with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    Save();
    const bool wasSaved = Flush();
    // The limit holds for the whole process, so it is lifted before anything is checked.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(wasSaved);
    EXPECT_EQ(Trouble(), SaveTrouble::Failing);
    EXPECT_EQ(TakeErrors("store.db"), 1);
    // Tried again without another save being asked for.
    EXPECT_TRUE(Eventually([] { return Trouble() == SaveTrouble::None; }));
    Restart();
    EXPECT_EQ(GetInt("studs"), 5);
}

TEST_F(KeyValueStoreTest, ASaveThatMeetsALockReturnsAtOnceAndLandsOnceItGoes) {
    // Opens the file anew at each call, so it shows what has been written, where GetInt would
    // answer from the running store.
    const auto onDisk = [this] { return engine::StoreFile(DataFolder() / "store.db").Read(); };
    SetInt("studs", 1);
    ASSERT_TRUE(Save() && Flush());
    Intruder intruder(DataFolder() / "store.db");
    intruder.BeginWriting();

    SetInt("studs", 2);
    const auto before = std::chrono::steady_clock::now();
    Save();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 50ms);
    EXPECT_FALSE(Flush());
    EXPECT_EQ(Trouble(), SaveTrouble::Busy);
    EXPECT_EQ(TakeWarnings("another program holds its lock"), 1);
    // The new value counts for the game at once, although the disk still has 1.
    EXPECT_EQ(GetInt("studs"), 2);

    // Tried again without another save being asked for.
    intruder.Run("ROLLBACK");
    EXPECT_TRUE(Eventually([] { return Trouble() == SaveTrouble::None; }));
    EXPECT_EQ(std::get<int32_t>(onDisk().at("studs")), 2);

    // The last save of a run waits a little, for a lock that passes.
    intruder.BeginWriting();
    SetInt("studs", 3);
    Save();
    EXPECT_FALSE(Flush());
    // Clears the warnings of this attempt without counting them, so that they do not mix with
    // later checks.
    TakeWarnings("another program holds its lock");
    {
        const std::jthread release([&intruder] {
            std::this_thread::sleep_for(300ms);
            intruder.Run("ROLLBACK");
        });
        // Has to block until the other thread rolls back 300 ms later. The jthread joins at the
        // end of the block, so the intruder is not used from two threads afterwards.
        StopEngine();
    }
    EXPECT_EQ(std::get<int32_t>(onDisk().at("studs")), 3);
    StartEngine();

    // And for one that it meets only as it closes.
    intruder.BeginWriting();
    // No Save follows, so the write is left to the shutdown.
    SetInt("studs", 4);
    {
        const std::jthread release([&intruder] {
            std::this_thread::sleep_for(300ms);
            intruder.Run("ROLLBACK");
        });
        StopEngine();
    }
    EXPECT_EQ(std::get<int32_t>(onDisk().at("studs")), 4);
    StartEngine();

    // One that outlasts the wait: the log tells what is lost, and promises no later save after it. The save that the
    // change asks for may meet the lock before the quit begins, on a busy machine, and say so then.
    intruder.BeginWriting();
    SetInt("studs", 5);
    // The lock is held until StopEngine has returned, so the 5 can never be written and the file
    // keeps the 4.
    StopEngine();
    intruder.Run("ROLLBACK");
    const auto& log = Logged();
    // Looks for the final message and skips warnings; from there to the end of the log no entry
    // may speak of a later save.
    const auto lost = std::ranges::find_if(log, [](const engine::LogEntry& entry) {
        return entry.type != engine::LogType::Warning && entry.message.find("is lost") != std::string::npos;
    });
    ASSERT_NE(lost, log.end());
    EXPECT_TRUE(std::none_of(lost, log.end(), [](const engine::LogEntry& entry) {
        return entry.message.find("saved once it lets go") != std::string::npos;
    }));
    EXPECT_EQ(TakeErrors("is lost"), 1);
    TakeWarnings("saved once it lets go");
    EXPECT_EQ(std::get<int32_t>(onDisk().at("studs")), 4);
    StartEngine();
}

TEST_F(KeyValueStoreTest, ASaveLandsAtOnceWhileTheJournalIsFoldedInOnASlowDisk) {
    StopEngine();
    {
        // Made while the engine is stopped and outliving the next StopEngine, so the slow syncs
        // cover all that this run writes.
        const SlowSyncs disk(400ms);  // a fold syncs the journal, then the file
        StartEngine();
        std::chrono::steady_clock::duration longest{};
        for (int count = 1; count <= 40; ++count) {
            // As in a ride: a record of some kilobytes, so that the journal is folded in every few saves.
            SetString("record", std::string(6000, static_cast<char>('a' + count % 26)));
            SetInt("count", count);
            const auto before = std::chrono::steady_clock::now();
            ASSERT_TRUE(Save() && Flush());
            longest = std::max(longest, std::chrono::steady_clock::now() - before);
        }
        // Less than one sync of 400 ms, so a save that had waited for even a single one would
        // show.
        EXPECT_LT(longest, 250ms);
        StopEngine();
    }
    StartEngine();
    EXPECT_EQ(GetInt("count"), 40);
}

// Saves come faster than the journal can be folded in at 300 ms a sync. The 400 records alone are
// 400 × 6000 = 2,400,000 bytes, while the journal may reach no more than 1200 × 1024 = 1,228,800,
// so its room has to be used again along the way.
TEST_F(KeyValueStoreTest, SavesThatOutpaceASlowDiskKeepTheJournalShortAndLoseNothing) {
    const std::filesystem::path journal = DataFolder() / "store.db-wal";
    StopEngine();
    {
        const SlowSyncs disk(300ms);
        StartEngine();
        uintmax_t longest = 0;
        for (int count = 1; count <= 400; ++count) {
            // The letter changes from one save to the next, so the record is different each time
            // and has to be written again.
            SetString("record", std::string(6000, static_cast<char>('a' + count % 26)));
            SetInt("count", count);
            ASSERT_TRUE(Save() && Flush());
            std::error_code missing;
            longest = std::max(longest, std::filesystem::file_size(journal, missing));
        }
        EXPECT_LT(longest, 1200u << 10);
        StopEngine();
    }
    StartEngine();
    EXPECT_EQ(GetInt("count"), 400);
}

TEST_F(KeyValueStoreTest, ASmallDiskHoldsEverySaveAndAFullOneIsToldUntilThereIsRoom) {
    // As in a ride: records of some kilobytes, often changed. Gives the first save that failed, or 0.
    const auto saveRecords = [](int first, int last, std::vector<std::string> keys) {
        for (int count = first; count <= last; ++count) {
            for (const std::string& key : keys) SetString(key, std::string(6000, static_cast<char>('a' + count % 26)));
            SetInt("count", count);
            if (!Save() || !Flush()) return count;
        }
        return 0;
    };
    StopEngine();
    // 1 MiB, then 200 KiB. The 600 saves write some 3.6 MB of records, several times what either
    // disk holds, so they pass only if the journal's room is reused.
    for (const uint64_t room : {1u << 20, 200u << 10}) {
        SCOPED_TRACE(room);
        SmallDisk disk(DataFolder(), room);
        if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk needs the powers of root";
        StartEngine();
        // Both keys exist from the first save on. When "spare" changes again from save 601, it
        // replaces a record of the same size and the data does not grow.
        EXPECT_EQ(saveRecords(1, 1, {"record", "spare"}), 0);
        EXPECT_EQ(saveRecords(2, 600, {"record"}), 0);
        // Another program takes the rest of the room. Saves that change more than before go on in the room that the
        // journal has, as long as the data does not grow.
        disk.Leave(0);
        EXPECT_EQ(saveRecords(601, 700, {"record", "spare"}), 0);
        Restart();
        EXPECT_EQ(GetInt("count"), 700);
        // The engine lets go of its files before the disk is taken away at the end of the pass.
        StopEngine();
    }

    SmallDisk disk(DataFolder(), 1 << 20);
    StartEngine();
    EXPECT_EQ(saveRecords(1, 1, {"record"}), 0);
    disk.Leave(0);
    // Grows the record from 6000 to 200,000 bytes, which cannot fit once no room is left.
    SetString("record", std::string(200000, 'z'));
    Save();
    EXPECT_FALSE(Flush());
    EXPECT_EQ(Trouble(), SaveTrouble::Failing);
    EXPECT_EQ(TakeErrors("Cannot save"), 1);
    // Tried again, once there is room.
    disk.Leave(1 << 20);
    EXPECT_TRUE(Eventually([] { return Trouble() == SaveTrouble::None; }));
    Restart();
    EXPECT_EQ(GetString("record").size(), 200000u);
    StopEngine();
}

// The data is made in three layers: 40 early keys in the backup, 40 late ones folded into the
// store after it, and one number that is in the journal alone. Joining that journal to the backup
// would mix pages of two different files.
TEST_F(KeyValueStoreTest, AStoreReplacedWhileTheGameRunsKeepsTheRunAndNeverTakesItsOldJournal) {
    const std::filesystem::path store = DataFolder() / "store.db";
    for (int key = 0; key < 40; ++key) SetString(fmt::format("early {}", key), std::string(300, 'e'));
    ASSERT_TRUE(Save() && Flush());
    // Folds the journal into store.db, so that copying this one file takes all 40 early keys
    // along.
    Intruder(store).Run("PRAGMA wal_checkpoint");
    // A backup, as a player's tool keeps one: another layout of pages than the store will have.
    copy_file(store, DataFolder() / "backup.db");
    for (int key = 0; key < 40; ++key) SetString(fmt::format("late {}", key), std::string(300, 'l'));
    ASSERT_TRUE(Save() && Flush());
    Intruder(store).Run("PRAGMA wal_checkpoint");  // the journal now holds only the saves that follow
    SetInt("studs", 1);
    ASSERT_TRUE(Save() && Flush());

    copy_file(DataFolder() / "backup.db", DataFolder() / "backup.tmp");
    // A rename puts another file under the name, while the running store still holds the old one
    // open. Copying over store.db would have changed that open file instead.
    std::filesystem::rename(DataFolder() / "backup.tmp", store);
    SetInt("studs", 2);
    Save();
    EXPECT_TRUE(Flush());
    EXPECT_EQ(TakeWarnings("was replaced"), 1);
    Restart();

    EXPECT_EQ(TakeWarnings("could not be read"), 0);
    EXPECT_EQ(GetInt("studs"), 2);
    EXPECT_EQ(GetString("late 39"), std::string(300, 'l'));
    // 40 early, 40 late and studs: the run's whole state was written, not just the key that
    // changed after the swap.
    EXPECT_EQ(Keys().size(), 81u);
    // What was put in its place is kept as it was put there.
    EXPECT_EQ(engine::StoreFile(DataFolder() / "store.db.replaced-1").Read().size(), 40u);
}

TEST_F(KeyValueStoreTest, AJournalLeftBesideAFileThatItWasNotWrittenForIsKeptOutOfIt) {
    const std::filesystem::path store = DataFolder() / "store.db";
    // Leaves the saves of a run in the journal, as a kill does.
    const auto savedAndKilled = [this](int studs) {
        StopEngine();
        const pid_t game = fork();
        if (game == 0) {
            StartEngine();
            SetInt("studs", studs);
            if (Save() && Flush()) raise(SIGKILL);
            _exit(1);
        }
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    };
    SetInt("studs", 1);
    StopEngine();
    copy_file(store, DataFolder() / "backup.db");
    StartEngine();
    savedAndKilled(9);
    // Noted so that the journal set aside can be shown to be this one, at its full length.
    const auto journal = std::filesystem::file_size(store.string() + "-wal");
    std::filesystem::rename(DataFolder() / "backup.db", store);
    StartEngine();
    // The 9 was in the journal of the other file; the backup has to come up with its own 1.
    EXPECT_EQ(GetInt("studs"), 1);
    EXPECT_EQ(std::filesystem::file_size(DataFolder() / "store.db.stray-1-wal"), journal);

    // Its own journal, or one copied with it, is the file's.
    savedAndKilled(3);
    StartEngine();
    EXPECT_EQ(GetInt("studs"), 3);
    savedAndKilled(4);
    // Copies both files and renames the copies into place. They are new files on the disk with the
    // same contents, so the journal still belongs to the store and its 4 must be read.
    for (const char* file : {"store.db", "store.db-wal"}) {
        copy_file(DataFolder() / file, DataFolder() / "copy");
        std::filesystem::rename(DataFolder() / "copy", DataFolder() / file);
    }
    StartEngine();
    EXPECT_EQ(GetInt("studs"), 4);
    EXPECT_FALSE(exists(DataFolder() / "store.db.stray-2-wal"));
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeLockedWhereTheStoreFollowsItIsToldOnTheMainThread) {
    const std::filesystem::path folder = DataFolder();
    SetInt("studs", 5);
    StopEngine();
    // Root passes over file permissions, so this part runs as a player. What it finds comes back
    // as one bool, and an outcome of 0 means that it held.
    const int outcome = AsPlayer(folder, [&] {
        StartEngine();
        const bool isRead = GetInt("studs") == 5;
        std::set<std::thread::id> threads;
        // Notes the thread of each message. The set must end up with the main thread alone, though
        // it is the writer that comes upon the new folder.
        engine::Log::OnMessage().Add([&](const engine::LogEntry&) { threads.insert(std::this_thread::get_id()); });
        // The folder is renamed and a new one made, in which neither lock can be taken.
        std::filesystem::rename(folder, folder.string() + "-renamed");
        std::filesystem::create_directory(folder);
        std::ofstream(folder / "profile.lock").put('\n');
        chmod((folder / "profile.lock").c_str(), 0);
        chmod(folder.c_str(), 0300);  // its owner may make and open files in it, but not list it
        SetInt("studs", 6);
        Save();
        const bool isTold = Eventually([this] { return TakeWarnings("Cannot lock") == 1; });
        TakeWarnings("was replaced");
        StopEngine();
        // Gives the folder its usual permissions back, so that the engine can open it again below.
        chmod(folder.c_str(), 0755);
        return isRead && isTold && threads == std::set{std::this_thread::get_id()};
    });
    EXPECT_EQ(outcome, 0);
    StartEngine();
    // Failing to lock the new folder did not keep the 6 from being saved there.
    EXPECT_EQ(GetInt("studs"), 6);
}

TEST_F(KeyValueStoreTest, EveryUnreadableFileIsSetAsideAndTheGameStartsFresh) {
    for (const int number : {1, 2}) {
        StopEngine();
        // Not a database. The length, 5001 and then 5002 bytes, marks each file, so the sizes at
        // the end show that the second did not replace the first.
        std::ofstream(DataFolder() / "store.db") << std::string(5000 + number, 'x');
        StartEngine();

        EXPECT_FALSE(HasKey("studs"));
        EXPECT_EQ(TakeWarnings("could not be read"), 1);
        SetInt("studs", 5);
        EXPECT_TRUE(Save());
    }
    EXPECT_EQ(file_size(DataFolder() / "store.db.unreadable-1"), 5001u);
    EXPECT_EQ(file_size(DataFolder() / "store.db.unreadable-2"), 5002u);
}

TEST_F(KeyValueStoreTest, AStoreWhoseTableIsNotOursIsSetAside) {
    const std::filesystem::path store = DataFolder() / "store.db";
    // Three near misses, each with something called entries: a table with a column too many, a
    // view in place of a table, and a table without its primary key. The name alone must not be
    // enough to have them read or written.
    for (const char* foreign : {
             "CREATE TABLE entries (key TEXT PRIMARY KEY, value, extra); INSERT INTO entries VALUES ('studs', 9, 0)",
             "CREATE TABLE kept (key, value); CREATE VIEW entries AS SELECT * FROM kept",
             "CREATE TABLE entries (key, value); INSERT INTO entries VALUES ('studs', 9)",
         }) {
        SCOPED_TRACE(foreign);
        StopEngine();
        std::filesystem::remove(store);
        Intruder(store).Run(foreign);
        StartEngine();

        EXPECT_FALSE(HasKey("studs"));
        EXPECT_EQ(TakeWarnings("could not be read"), 1);
        SetInt("studs", 5);
        EXPECT_TRUE(Save());
        // The fresh store has to be one that the next start accepts, and not be set aside in its
        // turn.
        Restart();
        EXPECT_EQ(GetInt("studs"), 5);
    }
    for (const char* aside : {"store.db.unreadable-1", "store.db.unreadable-2", "store.db.unreadable-3"}) {
        EXPECT_TRUE(exists(DataFolder() / aside)) << aside;
    }
}

TEST_F(KeyValueStoreTest, NumbersBeyondTheirTypeAreClampedIntoIt) {
    StopEngine();
    // The table is given the form that the store takes for its own, so that the values are read
    // and the file is not set aside.
    Intruder(DataFolder() / "store.db")
        .Run(
            "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
            "INSERT INTO entries VALUES ('above', 2147483648), ('highest', 9223372036854775807),"
            "('lowest', -9223372036854775808), ('huge', 1e300), ('tiny', -1e300), ('endless', 9e999)");
    StartEngine();

    // 2147483648 is one more than an int32_t holds, and becomes 2147483647.
    EXPECT_EQ(GetInt("above"), INT32_MAX);
    EXPECT_EQ(GetInt("highest"), INT32_MAX);
    EXPECT_EQ(GetInt("lowest"), INT32_MIN);
    EXPECT_EQ(GetFloat("huge"), FLT_MAX);
    EXPECT_EQ(GetFloat("tiny"), -FLT_MAX);
    // 9e999 is too large even for a double and is read as infinity, which a float can hold. 1e300
    // is finite, so it stops at FLT_MAX.
    EXPECT_EQ(GetFloat("endless"), INFINITY);
}

TEST_F(KeyValueStoreTest, AStartWaitsForALockOrAFullDiskToPass) {
    SetInt("studs", 5);
    ASSERT_TRUE(Save());

    StopEngine();
    Intruder intruder(DataFolder() / "store.db");
    intruder.Lock();
    // Returns while the lock is still held, as the thread that releases it is started only
    // afterwards. It is the first GetInt that waits.
    StartEngine();
    {
        const std::jthread release([&intruder] {
            std::this_thread::sleep_for(1s);
            intruder.Unlock();
        });
        EXPECT_EQ(GetInt("studs"), 5);
        EXPECT_EQ(Trouble(), SaveTrouble::None);
    }

    StopEngine();
    std::optional<FullDisk> full(std::in_place);
    StartEngine();
    // Declared after full, so it is joined before full is destroyed, even if the test ends early.
    const std::jthread release([&full] {
        std::this_thread::sleep_for(1s);
        full.reset();
    });
    EXPECT_EQ(GetInt("studs"), 5);
    SetInt("studs", 6);
    EXPECT_TRUE(Save());
}

TEST_F(ImpatientStoreTest, AStoreThatStaysLockedIsLeftAloneAndNeverWrittenOver) {
    SetInt("studs", 5);
    ASSERT_TRUE(Save());
    StopEngine();
    Intruder intruder(DataFolder() / "store.db");
    intruder.Lock();
    StartEngine();

    // After 0.3 s the game goes on with an empty store, and from then on its values must not reach
    // the file, which still has the 5.
    EXPECT_FALSE(HasKey("studs"));
    EXPECT_EQ(Trouble(), SaveTrouble::Locked);
    EXPECT_EQ(TakeErrors("another program holds its lock"), 1);
    SetInt("studs", 1);
    EXPECT_FALSE(Save());

    // Once free, the file still holds a save that this run never read: it is not written over.
    intruder.Unlock();
    // The lock is gone, but the trouble turns from Locked to Unread and not to None: writing the 1
    // now would destroy the 5.
    EXPECT_TRUE(Eventually([] { return Trouble() == SaveTrouble::Unread; }));
    EXPECT_EQ(TakeErrors("Restart the game"), 1);
    Restart();
    EXPECT_EQ(GetInt("studs"), 5);
    EXPECT_FALSE(exists(DataFolder() / "store.db.unreadable-1"));
}

TEST_F(ImpatientStoreTest, AFirstLaunchOnAFullDiskIsSavedOnceThereIsRoom) {
    StopEngine();
    std::optional<FullDisk> full(std::in_place);
    StartEngine();
    // Unlike with a lock, there is no earlier save that could be lost, so this run may write its
    // own values as soon as there is room.
    SetInt("studs", 5);
    EXPECT_FALSE(Save());
    EXPECT_EQ(Trouble(), SaveTrouble::Failing);
    EXPECT_EQ(TakeErrors("Cannot save"), 1);

    full.reset();
    EXPECT_TRUE(Eventually([] { return Trouble() == SaveTrouble::None; }));
    Restart();
    EXPECT_EQ(GetInt("studs"), 5);
}

TEST_F(KeyValueStoreTest, AStoreThatThePlayerMayNotReadIsLeftAloneAndSaysWhy) {
    const std::filesystem::path store = DataFolder() / "store.db";
    SetInt("studs", 5);
    ASSERT_TRUE(Save());
    StopEngine();
    chmod(store.c_str(), 0);

    // A file that may not be read is neither damaged nor missing. The store must say Denied,
    // refuse to save, and not set the file aside as unreadable.
    const int outcome = AsPlayer(DataFolder(), [this] {
        StartEngine();
        const bool isLeftAlone = !HasKey("studs") && Trouble() == SaveTrouble::Denied;
        SetInt("studs", 1);
        const bool isRefused = !Save() && TakeErrors("permissions") == 1;
        StopEngine();
        return isLeftAlone && isRefused;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_FALSE(exists(DataFolder() / "store.db.unreadable-1"));

    chmod(store.c_str(), 0644);
    StartEngine();
    EXPECT_EQ(GetInt("studs"), 5);
}

TEST_F(KeyValueStoreTest, ASaveThatCanOnlyBeReadIsPlayedWithAndSaysWhyNothingIsSaved) {
    const std::filesystem::path store = DataFolder() / "store.db";
    SetInt("studs", 5);
    ASSERT_TRUE(Save());
    StopEngine();
    // Starts the engine, expects the 5 to be readable and the reason to be told once, then sets 6
    // and expects Save to refuse. It leaves the engine running, so the caller stops it or goes on
    // with that run.
    const auto playsReadOnly = [this](std::string_view reason) {
        StartEngine();
        const bool isRead = GetInt("studs") == 5 && Trouble() == SaveTrouble::ReadOnly;
        const bool isTold = TakeErrors(reason) == 1;
        SetInt("studs", 6);
        return isRead && isTold && !Save();
    };

    chmod(store.c_str(), 0444);
    // The folder is closed to writing too, so no journal can be made beside the file either.
    chmod(DataFolder().c_str(), 0555);
    EXPECT_EQ(AsPlayer(DataFolder(),
                       [&] {
                           const bool isPlayed = playsReadOnly("let the game read it but not write it");
                           StopEngine();
                           return isPlayed;
                       }),
              0);
    chmod(DataFolder().c_str(), 0755);
    chmod(store.c_str(), 0644);

    std::stringstream saved;
    // Kept in memory, because the small disk mounted over the folder hides the file; it is written
    // onto that disk below.
    saved << std::ifstream(store, std::ios::binary).rdbuf();
    {
        SmallDisk disk(DataFolder(), 1 << 20);
        if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk needs the powers of root";
        std::ofstream(store, std::ios::binary) << saved.str();
        disk.SetReadOnly(true);
        EXPECT_TRUE(playsReadOnly("the disk that holds it is read-only"));
        // Once the disk can be written again, so is the save.
        disk.SetReadOnly(false);
        EXPECT_TRUE(Eventually([] { return Trouble() == SaveTrouble::None; }));
        Restart();
        // The 6 that was refused earlier had stayed in memory and was written without another
        // Save.
        EXPECT_EQ(GetInt("studs"), 6);
        StopEngine();
    }
    StartEngine();
    // With the small disk gone, the folder shows its own file again, which was never changed.
    EXPECT_EQ(GetInt("studs"), 5);
}

TEST_F(KeyValueStoreTest, ASaveThatWasReadOnlyIsSavedOnceItCanBeWrittenInThatRunAndTheNext) {
    const std::filesystem::path store = DataFolder() / "store.db";
    const auto onDisk = [&] { return std::get<int32_t>(engine::StoreFile(store).Read().at("studs")); };
    // Only one bool leaves the player's part, so this prints which step failed.
    const auto step = [](bool isDone, const char* what) {
        if (!isDone) std::fprintf(stderr, "failed: %s\n", what);
        return isDone;
    };
    SetInt("studs", 5);
    ASSERT_TRUE(Save());
    StopEngine();
    // Another program, in a process of its own, takes the store's lock when asked, and lets go 300 ms later.
    int asks[2], answers[2];
    ASSERT_EQ(pipe(asks), 0);
    ASSERT_EQ(pipe(answers), 0);
    const pid_t other = fork();
    if (other == 0) {
        // The child gives up its copy of the writing end. If the test never asks, the read then
        // ends once the other copies are closed, and the child exits.
        close(asks[1]);
        char byte = 0;
        if (read(asks[0], &byte, 1) != 1) _exit(0);
        {
            Intruder intruder(store);
            intruder.BeginWriting();
            if (write(answers[1], &byte, 1) != 1) _exit(1);
            std::this_thread::sleep_for(300ms);
            intruder.Run("ROLLBACK");
        }
        _exit(0);
    }
    chmod(store.c_str(), 0444);
    const int outcome = AsPlayer(DataFolder(), [&] {
        const auto playReadOnly = [&](int studs) {
            chmod(store.c_str(), 0444);
            StartEngine();
            SetInt("studs", studs);
            const bool isRefused = !Save() && Trouble() == SaveTrouble::ReadOnly;
            // Clears the expected error, so that TakeErrors() == 0 further on counts new ones
            // alone.
            TakeErrors("Cannot save");
            return isRefused;
        };
        // A run that ends while the save can only be read leaves the journal beside it, and its index, read-only.
        const bool isReadOnly = step(playReadOnly(6), "read only");
        StopEngine();
        chmod(store.c_str(), 0644);
        StartEngine();
        SetInt("studs", 7);
        const bool isSavedNextRun = step(Save() && Flush() && TakeErrors() == 0 && onDisk() == 7, "the next run");
        StopEngine();

        // Made writable while the game runs, it is saved in that run.
        playReadOnly(8);
        chmod(store.c_str(), 0644);
        const bool isSavedThisRun =
            step(Eventually([] { return Trouble() == SaveTrouble::None; }) && onDisk() == 8, "this run");
        StopEngine();

        // Made writable as the game closes, by the last save, which waits a little for a lock that passes.
        playReadOnly(9);
        char byte = 1;
        // Waits for the answer, which is sent once the lock is held. Without it the shutdown could
        // save before the other process had locked anything.
        const bool isLocked = write(asks[1], &byte, 1) == 1 && read(answers[0], &byte, 1) == 1;
        chmod(store.c_str(), 0644);
        StopEngine();
        const bool isSavedLast = step(isLocked && onDisk() == 9 && TakeErrors() == 0, "the last save");
        return isReadOnly && isSavedNextRun && isSavedThisRun && isSavedLast;
    });
    // Closed before the wait, since a child that was never asked ends only when its pipe does.
    for (const int end : {asks[0], asks[1], answers[0], answers[1]}) close(end);
    waitpid(other, nullptr, 0);
    EXPECT_EQ(outcome, 0);
    StartEngine();
}

TEST_F(KeyValueStoreTest, AWritableSaveOrAMissingOneIsNeverCalledUnwritableWhateverCameBefore) {
    const std::filesystem::path store = DataFolder() / "store.db";
    ASSERT_TRUE(Save());
    // errno keeps its old value through calls that succeed. With EACCES left over, a check that
    // looked at errno without a failed call would blame the permissions of a file that has none
    // amiss.
    for (const int earlier : {0, EACCES, ENOENT, EIO}) {  // what a call made before it left behind
        errno = earlier;
        EXPECT_EQ(engine::StoreNames::WhyUnwritable(store), std::nullopt) << earlier;
        errno = earlier;
        EXPECT_EQ(engine::StoreNames::WhyUnwritable(DataFolder() / "nothing.db"), std::nullopt) << earlier;
    }
}

TEST_F(KeyValueStoreTest, ASaveReadWithoutItsJournalIsNotWrittenOverWhenItCanBeWrittenAgain) {
    StopEngine();
    SmallDisk disk(DataFolder(), 1 << 20);
    if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk needs the powers of root";
    const std::filesystem::path store = DataFolder() / "store.db";
    {
        Intruder other(store);
        other.Run(
            "PRAGMA journal_mode = WAL; CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
            "INSERT INTO entries VALUES ('studs', 5); PRAGMA wal_checkpoint(TRUNCATE)");
        // SQLite folds the journal in and deletes it when the last connection closes. Kept, it
        // leaves 5 in the file and 9 in the journal.
        other.KeepJournalOnClose();
        other.Run("UPDATE entries SET value = 9");
    }
    // The -shm file is the journal's index. On a read-only disk it cannot be made again, so the
    // journal goes unread.
    std::filesystem::remove(store.string() + "-shm");
    // A read-only disk lets the file be read only as it stands, without the 9 in its journal.
    disk.SetReadOnly(true);
    StartEngine();
    ASSERT_EQ(GetInt("studs"), 5);
    SetInt("studs", 6);
    disk.SetReadOnly(false);
    // The disk can be written now, but this run knows only the 5. Saving its 6 would bury the 9,
    // so it stays Unread until a new start has read both files.
    EXPECT_FALSE(Save());
    EXPECT_TRUE(Eventually([] { return Trouble() == SaveTrouble::Unread; }));
    TakeErrors();
    StopEngine();
    StartEngine();
    EXPECT_EQ(GetInt("studs"), 9);
    StopEngine();
}

TEST_F(KeyValueStoreTest, APathTooLongToOpenIsNotTakenForPermissions) {
    // Each name has 250 bytes, under the usual limit of 255, so the folders can be made. It is the
    // whole path, with more than 750 bytes, that is too long for the store to open.
    const std::filesystem::path folder =
        DataFolder() / std::string(250, 'a') / std::string(250, 'b') / std::string(250, 'c');
    create_directories(folder);
    try {
        engine::StoreFile file(folder / "store.db");
        ADD_FAILURE() << "opened";
    } catch (const engine::StoreError& error) {
        EXPECT_EQ(error.fault, engine::StoreFault::Unreachable);
        EXPECT_THAT(error.what(), testing::HasSubstr("bytes long"));
    }
}

// Inside a batch Save returns true but writes nothing yet, and the end of the inner batch does not
// write either. When the outer one ends, both keys go to disk without another Save, so a payment
// is never stored without what it paid for.
TEST_F(KeyValueStoreTest, ABatchIsWrittenWholeAtItsEnd) {
    const auto onDisk = [this] { return engine::StoreFile(DataFolder() / "store.db").Read(); };
    {
        const Batch outer;
        SetInt("paid", 1);
        EXPECT_TRUE(Save());
        {
            const Batch inner;
            SetInt("given", 1);
            EXPECT_TRUE(Save());
        }
        EXPECT_TRUE(Flush());
        EXPECT_THAT(onDisk(), testing::IsEmpty());
    }
    EXPECT_TRUE(Flush());
    EXPECT_EQ(onDisk().size(), 2u);
}

TEST_F(KeyValueStoreTest, AWriterLeftRunningAfterShutdownSavesIntoItsOwnFolderUnderItsOwnLocks) {
    // As when a disk slow to take the last save keeps the writer going while the engine tears its state down.
    const std::filesystem::path folder = DataFolder();
    {
        engine::StoreWriter writer(folder / "store.db", {});
        // The folder goes too, so the writer has to make it again by itself, after the engine has
        // stopped.
        std::filesystem::remove_all(folder);
        StopEngine();
        writer.Write({{"coins", engine::StoredValue(7)}});
        writer.Finish();
        // The writer may not ask for the engine's options after the shutdown, as engine::Global
        // would create them anew; FindGlobal looks without creating.
        EXPECT_EQ(engine::FindGlobal<engine::Options>(), nullptr);  // nothing made again behind the engine's back
    }
    // Runs after the block has destroyed the writer, so the engine opens a store that nobody else
    // is using.
    StartEngine();
    EXPECT_EQ(GetInt("coins"), 7);
}

}  // namespace
