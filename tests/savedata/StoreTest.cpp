/*
 * Drives the global, group and slot facades and compares what they report with the raw entries in
 * KeyValueStore. Each group keeps its values beside a list of its keys and their types, and
 * several tests read that list directly or plant a damaged one before the group is made. Outcomes
 * of saves and loads are gathered through Record() and checked in the order they arrived. Expected
 * errors are taken with TakeErrors right after the step that causes them, so that a count belongs
 * to that step.
 */
#include "savedata/SaveDataTest.h"
#include "savedata/store/SaveSlotFacade.h"

using StoreTest = SaveDataTest;

TEST_F(StoreTest, WritesKeysAndKeyListsInTheirStoredForm) {
    SaveDataFacade::SetBool("gsge", true);
    EXPECT_EQ(KeyValueStore::GetString("SDGKLK"), "gsge:BOOL");
    SaveDataFacade::SetInt("cadR", 12);
    // The list holds its own key too, but not after the first write: at that point it was not yet
    // a stored key. The second write enters it, ahead of cadR.
    EXPECT_EQ(KeyValueStore::GetString("SDGKLK"), "gsge:BOOL;SDGKLK:STRING;cadR:INT");
    // A bool is kept as an int, 1 for true.
    EXPECT_EQ(KeyValueStore::GetInt("gsge"), 1);

    const auto group = SaveDataFacade::CreateSaveDataGroup("TEC");
    group->SetDateTime("D", DateTime(2026, 3, 5, 7, 8, 9));
    // The group's name and an underscore go before the key, and the date is written month first.
    EXPECT_EQ(KeyValueStore::GetString("TEC_D"), "03/05/2026 07:08:09");
    // The three are gsge, SDGKLK and cadR. The group's D is not among them, since a group counts
    // its own keys.
    EXPECT_EQ(SaveDataFacade::CountKeys(), 3);
    group->DeleteKey("D");
    EXPECT_EQ(KeyValueStore::GetString("TEC_SDGKLK"), "SDGKLK:STRING");

    SaveDataFacade::DeleteAll();
    EXPECT_THAT(KeyValueStore::Keys(), IsEmpty());
}

TEST_F(StoreTest, AdoptsForeignKeysAndRetypesOnMismatch) {
    KeyValueStore::SetInt("x", 7);
    EXPECT_EQ(SaveDataFacade::GetInt("x", 0), 7);
    SaveDataFacade::SetInt("x", 8);
    // x was written past the facade, so it is listed without a type. Setting it through the facade
    // with a fitting type does not fill that in.
    EXPECT_EQ(KeyValueStore::GetString("SDGKLK"), "x:UNKNOWN");

    // A mismatch is logged, but the new value still wins: the key is retyped to FLOAT and now
    // stands behind SDGKLK instead of first.
    SaveDataFacade::SetFloat("x", 1.5f);
    EXPECT_EQ(TakeErrors("[SaveDataGroup(global)] EnsureKeyData: Value type mismatch for key: x(INT != FLOAT)"), 1);
    EXPECT_EQ(KeyValueStore::GetString("SDGKLK"), "SDGKLK:STRING;x:FLOAT");
}

TEST_F(StoreTest, GarbageLosesOnlyItsOwnEntry) {
    // One entry for each kind of damage: an empty place, a key with no stored value, one separator
    // too many, an unknown type, and the list's own key under a wrong type. The values of n and t
    // fit their types in name only.
    KeyValueStore::SetString("g_SDGKLK", "a:INT;;gone:FLOAT;x:INT:1;y:NUMBER;n:LONG;t:DATE_TIME;SDGKLK:INT");
    KeyValueStore::SetInt("g_a", 1);
    KeyValueStore::SetString("g_n", "12a");
    KeyValueStore::SetString("g_t", "99/99/9999");
    const auto group = SaveDataFacade::CreateSaveDataGroup("g");
    EXPECT_EQ(TakeErrors("Failed to split key-value: x:INT:1, sep=:"), 1);
    EXPECT_EQ(TakeErrors("deserialized value type: NUMBER"), 1);
    EXPECT_EQ(TakeErrors("mismatch for key: SDGKLK"), 1);
    // What remains is a, n and t.
    EXPECT_EQ(group->CountKeys(), 3);
    // The text "12a" is not read as 12: a value that does not parse as a whole gives the default,
    // as does the impossible date below.
    EXPECT_EQ(group->GetLong("n", -1), -1);
    EXPECT_EQ(group->GetDateTime("t", DateTime::UnixEpoch()), DateTime::UnixEpoch());
    // a is an INT, so asking for it as a string gives the default and not "1".
    EXPECT_EQ(group->GetString("a", std::nullopt), std::nullopt);
}

TEST_F(StoreTest, LockRefusesChangesButNotReads) {
    Object holder, other;
    SaveDataFacade::SetInt("a", 1);
    // Made before the lock, because making a group is refused while the lock is held.
    SaveDataFacade::CreateSaveDataGroup("g");
    ASSERT_TRUE(SaveDataFacade::RequestExclusiveAccess(&holder));
    EXPECT_FALSE(SaveDataFacade::RequestExclusiveAccess(&other));
    // The lock belongs to the object that asked for it, so another one can neither share nor
    // release it.
    EXPECT_FALSE(SaveDataFacade::ReleaseExclusiveAccess(&other));

    const std::pair<const char*, std::function<void()>> refusals[] = {
        {"SetBool", [] { SaveDataFacade::SetBool("a", true); }},
        {"SetInt", [] { SaveDataFacade::SetInt("a", 2); }},
        {"SetLong", [] { SaveDataFacade::SetLong("a", 2); }},
        {"SetULong", [] { SaveDataFacade::SetULong("a", 2); }},
        {"SetFloat", [] { SaveDataFacade::SetFloat("a", 2); }},
        {"SetDouble", [] { SaveDataFacade::SetDouble("a", 2); }},
        {"SetString", [] { SaveDataFacade::SetString("a", "2"); }},
        {"SetDateTime", [] { SaveDataFacade::SetDateTime("a", DateTime::UnixEpoch()); }},
        {"DeleteKey", [] { SaveDataFacade::DeleteKey("a"); }},
        {"DeleteAll", [] { SaveDataFacade::DeleteAll(); }},
        {"Save", [this] { SaveDataFacade::Save(Record()); }},
        {"Load", [this] { SaveDataFacade::Load(Record()); }},
        {"CreateSaveDataGroup", [] { EXPECT_FALSE(SaveDataFacade::CreateSaveDataGroup("new")); }},
    };
    // The name in each pair must appear in the error. The calls that name no accessor are refused
    // even though a holder exists.
    for (const auto& [operation, refused] : refusals) {
        refused();
        EXPECT_EQ(TakeErrors(fmt::format("[SaveDataFacade] {}: Save data is locked!", operation)), 1) << operation;
    }
    // Kept out of the table because its error does not name the operation.
    SaveDataFacade::DeleteSaveDataGroup("g");
    EXPECT_EQ(TakeErrors("[SaveDataFacade] Save data is locked!"), 1);
    EXPECT_TRUE(SaveDataFacade::FindSaveDataGroup("g"));
    SaveDataFacade::Load(&other, Record());
    EXPECT_EQ(TakeErrors("[SaveDataFacade] Load: Save data is locked to another accessor"), 1);
    SaveDataFacade::Load(&holder, Record());
    // In order: Save and Load from the table, Load by the other object, and Load by the holder,
    // which alone succeeds.
    EXPECT_THAT(TakeResults(), ElementsAre(false, false, false, true));
    // Still 1, so none of the refused setters got through.
    EXPECT_EQ(SaveDataFacade::GetInt("a", 0), 1);

    SaveDataFacade::DeleteAll(&holder, nullptr);
    EXPECT_FALSE(SaveDataFacade::HasKey("a"));
    EXPECT_TRUE(SaveDataFacade::ReleaseExclusiveAccess(&holder));
    // The form that takes an accessor needs the lock to be held, so the call that worked a moment
    // ago is refused after the release.
    SaveDataFacade::DeleteAll(&holder, nullptr);
    EXPECT_EQ(TakeErrors("[SaveDataFacade] DeleteAll: Save data is not locked!"), 1);
}

TEST_F(StoreTest, WholeSaveWaitsForEveryGroupAndFailsWithAny) {
    FakeRemote remote;
    SaveDataFacade::CreateSaveDataGroup("late", remote.Params());
    // Making the group has already started a transfer. It must be ended first, since FakeRemote
    // allows one at a time.
    remote.Answer();
    for (const bool success : {true, false}) {
        SaveDataFacade::Save(Record());
        // The whole save stays silent until the slowest group has answered, and then reports once.
        EXPECT_THAT(TakeResults(), IsEmpty());
        remote.Answer(success);
        EXPECT_THAT(TakeResults(), ElementsAre(success));
    }
}

TEST_F(StoreTest, SaveReportsAFailedFlush) {
    // The folder is replaced while the engine is down, so the engine meets the obstacle from its
    // start.
    StopEngine();
    std::filesystem::remove_all(DataFolder());
    std::fclose(std::fopen(DataFolder().c_str(), "w"));  // a file where the folder should be
    StartEngine();
    SaveDataFacade::SetInt("a", 1);
    SaveDataFacade::Save(Record());
    EXPECT_THAT(TakeResults(), ElementsAre(false));
    StopEngine();
    // Taken after the stop, so that errors logged while stopping are covered as well. Their number
    // is left open.
    EXPECT_GT(TakeErrors(), 0);
}

TEST_F(StoreTest, SlotsAreSeparateAndAnInactiveOneFailsTheWholeSave) {
    SaveSlotFacade::SetInt("gold", 9);
    // No slot has been chosen yet, so this save fails and gives the first false below.
    SaveSlotFacade::SaveCurrentSlot(Record());
    int loads = 0;
    SaveSlotFacade::_OnCurrentSlotLoaded().Add([&] { ++loads; });

    SaveSlotFacade::SetCurrentSlot(0);
    SaveSlotFacade::SetInt("gold", 5);
    SaveSlotFacade::SetCurrentSlot(1);
    EXPECT_FALSE(SaveSlotFacade::HasKey("gold"));
    SaveSlotFacade::SaveCurrentSlot(Record());
    SaveDataFacade::Save(Record());
    // The current slot alone saves well, but the whole save fails because slot 0 has been in use
    // and is now inactive.
    EXPECT_THAT(TakeResults(), ElementsAre(false, true, false));

    SaveSlotFacade::SetCurrentSlot(0);
    EXPECT_EQ(SaveSlotFacade::GetInt("gold", 0), 5);
    EXPECT_EQ(KeyValueStore::GetInt("slot0_gold"), 5);
    // Going back to slot 0 adds no second entry.
    EXPECT_EQ(KeyValueStore::GetString("SDF_SIL"), "0|1");
    // One for each SetCurrentSlot, including the return to slot 0.
    EXPECT_EQ(loads, 3);
}

TEST_F(StoreTest, DeletingAnInactiveSlotRemovesItsValuesUnlessLocked) {
    KeyValueStore::SetString("SDF_SIL", "x|-2|3");
    SaveSlotFacade::SetCurrentSlot(0);
    // One error for "x", which is no number, and one for the negative -2. Slot 3 is kept.
    EXPECT_EQ(TakeErrors("get__pSlotIdxList: Unexpected idx"), 2);
    SaveSlotFacade::SetInt("gold", 5);
    SaveSlotFacade::SetCurrentSlot(1);

    Object holder;
    SaveDataFacade::RequestExclusiveAccess(&holder);
    SaveSlotFacade::DeleteSlotData(0);
    EXPECT_EQ(TakeErrors("Save data is locked!"), 1);
    EXPECT_TRUE(SaveSlotFacade::HasSlotData(0));

    SaveDataFacade::ReleaseExclusiveAccess(&holder);
    SaveSlotFacade::DeleteSlotData(0);
    // The list had grown to 3, 0, 1 in order of use, and only 0 is taken out.
    EXPECT_EQ(KeyValueStore::GetString("SDF_SIL"), "3|1");
    // Slot 0's value and its key list are both gone. Slot 1 never had a value, so it leaves no
    // keys here.
    EXPECT_THAT(KeyValueStore::Keys(), ElementsAre("SDF_CSI", "SDF_SIL"));
}
