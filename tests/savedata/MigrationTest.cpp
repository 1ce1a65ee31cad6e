/*
 * Moves a save data group between back ends and checks that its values are never lost on the way.
 * SetUp gives each test a group "g" holding gold 5, which lies in the key-value store as "g_gold".
 * A switch to the fake remote first loads the target and then saves the copied values to it, and
 * the test decides with Answer when each request ends and whether it succeeds. The source may be
 * emptied only after that save has succeeded.
 */
#include "savedata/SaveDataTest.h"

class MigrationTest : public SaveDataTest {
protected:
    void SetUp() override {
        SaveDataTest::SetUp();
        group = SaveDataFacade::CreateSaveDataGroup("g");
        group->SetInt("gold", 5);
    }

    Ref<SaveDataGroup> group;
};

TEST_F(MigrationTest, MovesEveryTypeOnlyAfterTheTargetHasSaved) {
    group->SetBool("b", true);
    // The extremes of both 64-bit types show whether a value passes through a narrower or
    // differently signed type on its way.
    group->SetLong("l", INT64_MIN);
    group->SetULong("u", UINT64_MAX);
    group->SetFloat("f", 1.0f / 3);
    group->SetDouble("d", 1.0 / 3);
    group->SetString("s", "a|b");
    group->SetDateTime("t", DateTime(2020, 12, 31, 23, 59, 59));
    int loads = 0;
    group->_OnLoaded.Add([&] { ++loads; });

    FakeRemote remote;
    SaveDataFacade::SetDefaultBackend(&remote);
    while (!group->_pIsMigrating()) remote.Answer();
    // The copy is made but its save is still unanswered, so the source must be untouched and the
    // group not yet loaded.
    EXPECT_TRUE(KeyValueStore::HasKey("g_gold"));
    EXPECT_FALSE(group->_pHasLoaded());
    remote.Answer();

    EXPECT_THAT(KeyValueStore::Keys(), IsEmpty());
    EXPECT_EQ(loads, 1);
    EXPECT_THAT(*remote.textByUser[""], HasSubstr("g_gold=INT~5"));
    EXPECT_TRUE(group->GetBool("b", false));
    EXPECT_EQ(group->GetLong("l", 0), INT64_MIN);
    EXPECT_EQ(group->GetULong("u", 0), UINT64_MAX);
    EXPECT_EQ(group->GetFloat("f", 0), 1.0f / 3);
    EXPECT_EQ(group->GetDouble("d", 0), 1.0 / 3);
    EXPECT_EQ(group->GetString("s", ""), "a|b");
    EXPECT_EQ(group->GetDateTime("t", {}), DateTime(2020, 12, 31, 23, 59, 59));
}

TEST_F(MigrationTest, GroupsThatShareOneLateLoadAllArrive) {
    SaveDataFacade::SetInt("runs", 3);
    SaveDataFacade::CreateSaveDataGroup("h")->SetInt("gems", 7);

    FakeRemote remote;
    SaveDataFacade::SetDefaultBackend(&remote);
    while (remote.pending) remote.Answer();

    EXPECT_THAT(KeyValueStore::Keys(), IsEmpty());
    // The three groups share one text per user, so a group that saved only its own entries would
    // wipe out the others. "runs" belongs to no named group and has no prefix.
    for (const char* entry : {"runs=INT~3", "g_gold=INT~5", "h_gems=INT~7"}) {
        EXPECT_THAT(*remote.textByUser[""], HasSubstr(entry));
    }
    EXPECT_EQ(SaveDataFacade::GetInt("runs", 0), 3);
}

TEST_F(MigrationTest, FailedLoadAndFailedSaveLeaveTheSourceWhole) {
    FakeRemote remote;
    group->SetBackend(remote.Params());
    remote.Answer(false);
    EXPECT_EQ(TakeErrors("OnLoadResult: False") + TakeErrors("Load.OnResult: False"), 2);
    EXPECT_FALSE(group->_pHasLoaded());

    group->Load();  // takes the switch up again
    remote.Answer();
    // The load has succeeded by now; this refuses the save that follows it. The group must stay
    // usable with its old values, still held in the source.
    remote.Answer(false);
    EXPECT_EQ(TakeErrors("SetBackend.OnMigrateResult: False"), 1);
    EXPECT_TRUE(group->_pHasLoaded());
    EXPECT_EQ(group->GetInt("gold", 0), 5);
    EXPECT_EQ(KeyValueStore::GetInt("g_gold"), 5);
}

TEST_F(MigrationTest, KeepsInTheSourceWhatCannotBeCopiedIntact) {
    // The second line of the poem looks like an entry of its own. If the text were split there,
    // gold could turn into 999.
    group->SetString("poem", "one\ngold|INT|999");
    KeyValueStore::SetInt("g_foreign", 3);
    // Called for its effect and not its answer: the entry was written past the group, which has no
    // type for it.
    group->HasKey("foreign");
    FakeRemote remote;
    group->SetBackend(remote.Params());
    remote.Answer();
    remote.Answer();
    EXPECT_EQ(TakeErrors("OnMigrateResult: False"), 1);
    EXPECT_EQ(TakeErrors("Failed to serialize entry") + TakeErrors("Unexpected value type: UNKNOWN"), 3);
    // Only the two entries that could not be copied stay behind; gold has moved.
    EXPECT_THAT(KeyValueStore::Keys(), ElementsAre("g_foreign", "g_poem"));
    EXPECT_EQ(group->GetInt("gold", 0), 5);
}

TEST_F(MigrationTest, SwitchingBackDuringAMigrationLosesNothing) {
    FakeRemote remote;
    group->SetBackend(remote.Params());
    remote.Answer();
    // The load is answered but the save is not, so the switch back comes in the middle of the
    // copy.
    group->SetBackend(BackendParams::DEFAULT_GROUP);
    while (remote.pending) remote.Answer();
    EXPECT_TRUE(group->_pHasLoaded());
    EXPECT_EQ(KeyValueStore::GetInt("g_gold"), 5);
}

TEST_F(MigrationTest, AnOccupiedTargetWinsAndHistoryBringsOldDataAlong) {
    // The history names the prefixed back end, so gold is fetched from "g_gold" and moved to
    // "gold".
    SaveDataGroup unprefixed("g", BackendParams::DEFAULT_GLOBAL, std::array{BackendParams::DEFAULT_GROUP});
    EXPECT_EQ(KeyValueStore::GetInt("gold"), 5);
    EXPECT_FALSE(KeyValueStore::HasKey("g_gold"));

    // One entry under the prefix is enough to make the target occupied, so the switch below copies
    // nothing and gold stays where it is.
    group->SetInt("gems", 1);
    unprefixed.SetBackend(BackendParams::DEFAULT_GROUP);
    EXPECT_FALSE(unprefixed.HasKey("gold"));
    EXPECT_EQ(KeyValueStore::GetInt("gold"), 5);
}

TEST_F(MigrationTest, WaitsForASignedOutSourceAndNeverSavesItEmptied) {
    FakeSignIn signIn;
    FakeRemote remote(&signIn);
    group->SetBackend(remote.Params());
    while (remote.pending) remote.Answer();

    signIn.SetUser(std::nullopt);
    // The key does not matter; the call makes the back end look at the sign-in again.
    remote.HasKey("notices the change");
    group->SetBackend(BackendParams::DEFAULT_GROUP);
    EXPECT_TRUE(group->_pIsMigrating());
    signIn.SetUser("ann");
    EXPECT_GT(TakeErrors(), 0);
    EXPECT_TRUE(group->_pHasLoaded());
    EXPECT_FALSE(remote.pending);
    EXPECT_FALSE(group->HasKey("gold"));
    EXPECT_THAT(*remote.textByUser["ann"], HasSubstr("g_gold=INT~5"));
}

TEST_F(MigrationTest, CopiesBothWaysWithoutDeleting) {
    SaveDataBuffer backup("backup", nullptr);
    group->CopyTo(&backup, false);
    // The group's list of keys travels along as an entry that also lists itself. Its separators
    // are escaped: %3a is a colon and %3b a semicolon.
    EXPECT_EQ(backup.Serialize(), "SaveDataBuffer:SIMPLE:SDGKLK=STRING~gold%3aINT%3bSDGKLK%3aSTRING&gold=INT~5");
    group->SetInt("gold", 0);
    group->CopyFrom(&backup, false);
    EXPECT_EQ(KeyValueStore::GetInt("g_gold"), 5);
}
