#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/storage/StoreFile.h"
#include "support/EngineTest.h"
#include "support/StoreFaults.h"

using namespace engine::KeyValueStore;
using namespace std::chrono_literals;

namespace {

using KeyValueStoreTest = EngineTest;

/// A connection of another program to the store file.
class Intruder {
public:
    explicit Intruder(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &_database); }
    Intruder(const Intruder&) = delete;
    ~Intruder() { sqlite3_close(_database); }

    void Run(const std::string& sql) {
        char* message = nullptr;
        if (sqlite3_exec(_database, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) ADD_FAILURE() << message;
        sqlite3_free(message);
    }
    /// Keeps every other connection from reading or writing, until it ends.
    void Lock() { Run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM entries"); }
    void Unlock() {
        sqlite3_close(_database);
        _database = nullptr;
    }

private:
    sqlite3* _database = nullptr;
};

/// One that waits little for a store it cannot open.
class ImpatientStoreTest : public EngineTest {
    void Configure(engine::Options& options) override { options.storePatience = 0.3f; }
};

TEST_F(KeyValueStoreTest, ValuesKeepTheirTypesAcrossARestart) {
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
    EXPECT_EQ(FindString("empty"), "");
    EXPECT_FALSE(HasKey("deleted"));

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
            if (!Save() || write(reports[1], &count, sizeof(count)) < 0) _exit(1);
        }
    }
    close(reports[1]);
    int saved = 0;
    while (read(reports[0], &saved, sizeof(saved)) > 0) {
        if (saved == 1500) kill(writer, SIGKILL);  // late enough for the journal to have been folded in once
    }
    close(reports[0]);
    waitpid(writer, nullptr, 0);

    ASSERT_GE(saved, 1500);
    EXPECT_GE(GetInt("first"), saved);
    EXPECT_EQ(GetInt("second"), GetInt("first"));
}

TEST_F(KeyValueStoreTest, AFailedWriteIsReportedAndTriedAgain) {
    SetInt("studs", 5);
    rlimit usual = {};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk = {0, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool wasSaved = Save() || Save();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(wasSaved);
    EXPECT_EQ(TakeErrors("store.db"), 1);
    EXPECT_TRUE(Save());
    Restart();
    EXPECT_EQ(GetInt("studs"), 5);
}

TEST_F(KeyValueStoreTest, EveryUnreadableFileIsSetAsideAndTheGameStartsFresh) {
    for (const int number : {1, 2}) {
        StopEngine();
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
        Restart();
        EXPECT_EQ(GetInt("studs"), 5);
    }
    for (const char* aside : {"store.db.unreadable-1", "store.db.unreadable-2", "store.db.unreadable-3"}) {
        EXPECT_TRUE(exists(DataFolder() / aside)) << aside;
    }
}

TEST_F(KeyValueStoreTest, NumbersBeyondTheirTypeAreClampedIntoIt) {
    StopEngine();
    Intruder(DataFolder() / "store.db")
        .Run(
            "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
            "INSERT INTO entries VALUES ('above', 2147483648), ('highest', 9223372036854775807),"
            "('lowest', -9223372036854775808), ('huge', 1e300), ('tiny', -1e300), ('endless', 9e999)");
    StartEngine();

    EXPECT_EQ(GetInt("above"), INT32_MAX);
    EXPECT_EQ(GetInt("highest"), INT32_MAX);
    EXPECT_EQ(GetInt("lowest"), INT32_MIN);
    EXPECT_EQ(GetFloat("huge"), FLT_MAX);
    EXPECT_EQ(GetFloat("tiny"), -FLT_MAX);
    EXPECT_EQ(GetFloat("endless"), INFINITY);
}

TEST_F(KeyValueStoreTest, AStartWaitsForALockOrAFullDiskToPass) {
    SetInt("studs", 5);
    ASSERT_TRUE(Save());

    StopEngine();
    Intruder intruder(DataFolder() / "store.db");
    intruder.Lock();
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

    EXPECT_FALSE(HasKey("studs"));
    EXPECT_EQ(Trouble(), SaveTrouble::Locked);
    EXPECT_EQ(TakeErrors("another program holds its lock"), 1);
    SetInt("studs", 1);
    EXPECT_FALSE(Save());

    // Once free, the file still holds a save that this run never read: it is not written over.
    intruder.Unlock();
    EXPECT_FALSE(Save());
    EXPECT_EQ(Trouble(), SaveTrouble::Unread);
    EXPECT_EQ(TakeErrors("Restart the game"), 1);
    Restart();
    EXPECT_EQ(GetInt("studs"), 5);
    EXPECT_FALSE(exists(DataFolder() / "store.db.unreadable-1"));
}

TEST_F(ImpatientStoreTest, AFirstLaunchOnAFullDiskIsSavedOnceThereIsRoom) {
    StopEngine();
    std::optional<FullDisk> full(std::in_place);
    StartEngine();
    SetInt("studs", 5);
    EXPECT_FALSE(Save());
    EXPECT_EQ(Trouble(), SaveTrouble::Failing);
    EXPECT_EQ(TakeErrors("Cannot save"), 1);

    full.reset();
    EXPECT_TRUE(Save());
    EXPECT_EQ(Trouble(), SaveTrouble::None);
    Restart();
    EXPECT_EQ(GetInt("studs"), 5);
}

TEST_F(KeyValueStoreTest, AStoreThatThePlayerMayNotReadIsLeftAloneAndSaysWhy) {
    const std::filesystem::path store = DataFolder() / "store.db";
    SetInt("studs", 5);
    ASSERT_TRUE(Save());
    StopEngine();
    chmod(store.c_str(), 0);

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
        EXPECT_THAT(onDisk(), testing::IsEmpty());
    }
    EXPECT_EQ(onDisk().size(), 2u);
}

}  // namespace
