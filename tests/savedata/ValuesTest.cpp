/*
 * Checks the wrappers that stand between game code and the store: cached single values, lists and
 * dictionaries kept as one text, and the AnyValue tree. Many tests change the raw entry behind a
 * wrapper's back and then look at both sides, which shows when the wrapper reads, when it writes
 * and when it keeps to its own copy. Lists and dictionaries write on a save, while a single value
 * may save with each change.
 */
#include "savedata/SaveDataTest.h"
#include "savedata/values/AnyValue.h"
#include "savedata/values/SaveDataDictionary.h"

using ValuesTest = SaveDataTest;

TEST_F(ValuesTest, PlayerPrefsValueCachesAndWritesOnlyChanges) {
    int writes = 0;
    // The setter only counts, so the store keeps whatever the test puts there.
    PlayerPrefsValue<bool> flag(
        "flag", PlayerPrefsUtils::GetBool, [&](const std::string&, bool) { ++writes; }, [] { return true; });
    EXPECT_TRUE(flag._pValue());
    KeyValueStore::SetInt("flag", 0);
    // The first read was cached, so the 0 written since is not seen.
    EXPECT_TRUE(flag._pValue());
    for (const bool value : {true, false, false}) flag._pValue(value);
    // Setting true repeats the cached value and the second false repeats the first, so one write
    // is left.
    EXPECT_EQ(writes, 1);
    flag.Delete();
    // Both the cached false and the stored 0 are gone, or the default would not show.
    EXPECT_TRUE(flag._pValue());
}

TEST_F(ValuesTest, ABoolIsAnIntAndGivesItsDefaultWhereThereIsNone) {
    struct Case {
        std::optional<int> stored;
        bool defaultValue, expected;
    };
    // Any stored number but 0 is true, as 2 shows, and a stored 0 beats a default of true.
    for (const auto& [stored, defaultValue, expected] :
         {Case{{}, true, true}, Case{{}, false, false}, Case{2, false, true}, Case{0, true, false}}) {
        if (stored) KeyValueStore::SetInt("b", *stored);
        EXPECT_EQ(PlayerPrefsUtils::GetBool("b", defaultValue), expected) << stored.value_or(-1) << defaultValue;
        KeyValueStore::DeleteKey("b");
    }
    KeyValueStore::SetString("b", "1");
    // The text "1" is not an int, so the default decides both times.
    EXPECT_TRUE(PlayerPrefsUtils::GetBool("b", true));
    EXPECT_FALSE(PlayerPrefsUtils::GetBool("b", false));
}

TEST_F(ValuesTest, NumbersAreKeptAsTexts) {
    KeyValueStore::SetString("n", "1,234.5");
    EXPECT_EQ(PlayerPrefsUtils::GetDouble("n", 0), 1234.5);
    EXPECT_EQ(PlayerPrefsUtils::GetDecimal("n", 0), 1234.5);
    // The comma and the fraction are accepted above but not for a whole number.
    EXPECT_EQ(PlayerPrefsUtils::GetLong("n", -1), -1);
    PlayerPrefsUtils::SetDecimal("n", 1234567890123456.78L);
    // Doubles of this size lie 0.25 apart, so a detour through one would turn .78 into .75.
    EXPECT_EQ(PlayerPrefsUtils::GetDecimal("n", 0), 1234567890123456.78L);
}

TEST_F(ValuesTest, SavedValueSkipsRepeatsButNotAfterARefusal) {
    int saves = 0;
    SaveDataFacade::_pOnSave().Add([&] { ++saves; });
    SaveDataValue<float> value("v", SaveDataFacade::GetFloat, SaveDataFacade::SetFloat, 1.0f, "g", true);
    value._pValue(NAN);
    // NaN is not equal to itself, so a plain comparison would see a change here and save again.
    value._pValue(NAN);
    EXPECT_EQ(saves, 1);

    Object holder;
    SaveDataFacade::RequestExclusiveAccess(&holder);
    value._pValue(2);
    // The refused value is still held in memory.
    EXPECT_EQ(value._pValue(), 2);
    SaveDataFacade::ReleaseExclusiveAccess(&holder);
    // Repeats the value in memory, yet it has to be written because the store never took it.
    value._pValue(2);
    EXPECT_EQ(KeyValueStore::GetFloat("g_v"), 2);
    EXPECT_EQ(TakeErrors("locked"), 2);
}

TEST_F(ValuesTest, SavedValueIsNotReadFromTheGlobalGroupWhileItsOwnCannotBeMade) {
    // The two groups hold different values, so reading the wrong one would show as 1.
    KeyValueStore::SetInt("v", 1);
    KeyValueStore::SetInt("g_v", 2);
    const SaveDataValue<int> value("v", SaveDataFacade::GetInt, SaveDataFacade::SetInt, 0, "g");
    Object holder;
    SaveDataFacade::RequestExclusiveAccess(&holder);
    // The group cannot be made under the lock, so the default is given. It is not cached, as the
    // read after the release finds 2.
    EXPECT_EQ(value._pValue(), 0);
    EXPECT_EQ(TakeErrors("locked"), 1);
    SaveDataFacade::ReleaseExclusiveAccess(&holder);
    EXPECT_EQ(value._pValue(), 2);
}

TEST_F(ValuesTest, ListReplacesBadItemsAndReloadsItsOwnLastText) {
    KeyValueStore::SetString("l", "1;;b;3");
    {
        SaveDataList<int> list("l", nullptr, TryParseInt);
        // The empty item is dropped without an error, while "b" becomes 0 to keep its place. The
        // error counts the empty one, hence item 2.
        EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(1, 0, 3));
        EXPECT_EQ(TakeErrors("[SaveDataList] LoadList: Failed to parse item 2: b"), 1);
        // Removes the value 0, not the item at index 0, which leaves 1 and 3.
        list.Remove(0);
        list.Insert(2, 4);
        EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
        SaveDataFacade::Save();
        EXPECT_EQ(KeyValueStore::GetString("l"), "1;3;4;");

        list.Add(5);
        KeyValueStore::SetString("l", "9;");
        SaveDataFacade::Load();
        // Load goes back to the text the list last saved: the added 5 is lost, and the foreign
        // "9;" is not picked up.
        EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(1, 3, 4));
    }
    SaveDataFacade::Save();
    // The list is gone by now, and this save must no longer write its items.
    EXPECT_EQ(KeyValueStore::GetString("l"), "9;");
}

TEST_F(ValuesTest, DictionaryKeepsItsPairsInStep) {
    KeyValueStore::SetString("g_d", "7:1;5:1;7:9;4:5:6;x;");
    SaveDataDictionary<int, int> losses("d", "g", TryParseInt, TryParseInt);
    // Of two pairs with the same key the first one counts, so 7:9 is ignored.
    EXPECT_EQ(losses.TryGetValue(7), 1);
    EXPECT_EQ(TakeErrors("Failed to parse item"), 2);
    losses.Set(7, 2);
    losses.Set(9, 1);
    // No readable pair has the key 0. It comes from the items that failed to parse, which are
    // replaced by defaults.
    EXPECT_TRUE(losses.Remove(0));
    // Removing a pair needs the value to match too, and 5 holds 1. Add, below, refuses a key that
    // Set would overwrite.
    EXPECT_FALSE(losses.Remove({5, 2}));
    EXPECT_THROW(losses.Add(5, 3), std::invalid_argument);
    SaveDataFacade::Save();
    // Set keeps the place of an existing key and puts a new one at the end.
    EXPECT_EQ(KeyValueStore::GetString("g_d"), "7:2;5:1;9:1;");
}

TEST(AnyValueTest, AnswersOnlyAsItsKind) {
    const auto text = AnyValue::NewSimple("a"), array = AnyValue::NewArray(), object = AnyValue::NewObject();
    array->Insert(0, text);
    object->Add("list", array);
    EXPECT_EQ(object->TryGetObjectField("list")->TryGetArrayElement(0)->TryGetSimpleValue(), "a");
    // Past the end or on the wrong kind, the Try methods give nothing, whereas Count on a simple
    // value throws.
    EXPECT_FALSE(array->TryGetArrayElement(1) || array->TryGetObjectField("a") || object->TryGetArrayLength());
    EXPECT_THROW(text->Count(), std::logic_error);
    EXPECT_TRUE(array->Remove(text));
    object->Clear();
    EXPECT_EQ(object->Count() + array->Count(), 0);
}
