#include "engine/storage/KeyValueStore.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "support/EngineTest.h"

using namespace engine::KeyValueStore;

namespace {

using KeyValueStoreTest = EngineTest;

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

}  // namespace
