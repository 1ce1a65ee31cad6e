/*
 * Checks how the remote back end queues its requests, keeps users apart and falls back on a local
 * copy, and how the buffer turns entries into text and back. Saves and loads report through
 * Record, and TakeResults hands over what has been reported so far. A request stays open until the
 * test calls Answer, so the tests can put other calls or a change of user in between.
 */
#include "savedata/SaveDataTest.h"

class RemoteBackendTest : public SaveDataTest {
protected:
    void SaveGold(ISaveDataBackend& backend, int gold) {
        backend.SetInt("gold", gold);
        backend.Save(Record());
    }
    void Load(ISaveDataBackend& backend) { backend.Load(Record()); }

    FakeSignIn signIn;
};

TEST_F(RemoteBackendTest, SendsOnlyTheNewestWaitingSaveAndThenLoads) {
    FakeRemote remote;
    for (const int gold : {1, 2, 3}) SaveGold(remote, gold);
    Load(remote);
    // The first save fails while newer ones wait, so nothing is reported yet: the newest save now
    // speaks for all three.
    remote.Answer(false);
    EXPECT_THAT(TakeResults(), IsEmpty());
    remote.Answer();
    EXPECT_THAT(TakeResults(), ElementsAre(true, true, true));
    // Gold 1 and gold 3 were sent; gold 2 was replaced while it waited.
    EXPECT_EQ(remote.saveCount, 2);
    Load(remote);
    remote.Answer();
    // The load that waited behind the saves and the one just asked for are both settled by a
    // single answer.
    EXPECT_THAT(TakeResults(), ElementsAre(true, true));
    EXPECT_EQ(remote.GetInt("gold", 0), 3);
    EXPECT_FALSE(remote.pending);
}

TEST_F(RemoteBackendTest, UnreadableTextAndNothingToFallBackOnAreFailures) {
    FakeRemote remote(nullptr, true);
    remote.textByUser[""] = "<html>";
    for (const bool success : {true, false}) {
        Load(remote);
        remote.Answer(success);
    }
    EXPECT_THAT(TakeResults(), ElementsAre(false, false));
    // A bad header logs two errors with these words, one from the search and one from the read.
    // Both come from the first answer; the failed request adds none.
    EXPECT_EQ(TakeErrors("data header"), 2);
}

TEST_F(RemoteBackendTest, NothingCrossesFromOneUserToAnother) {
    FakeRemote remote(&signIn, true);
    remote.textByUser["ann"] = "SaveDataBuffer:SIMPLE:gold=INT~1";
    Load(remote);
    SaveGold(remote, 2);
    signIn.SetUser("bob");
    // This is the save made for ann, dropped when the user changes. The load stays open and is
    // carried out for bob.
    EXPECT_THAT(TakeResults(), ElementsAre(false));
    // Ann's text arrives only now, after the change, and must not become bob's data.
    remote.Answer();
    EXPECT_FALSE(remote.HasKey("gold"));
    remote.Answer();
    EXPECT_THAT(TakeResults(), ElementsAre(true));
    EXPECT_EQ(remote.saveCount, 0);
    EXPECT_FALSE(KeyValueStore::HasKey("SDBRSSLC_my_cloud"));
}

TEST_F(RemoteBackendTest, LocalCopySurvivesARestartForItsOwnerOnly) {
    {
        FakeRemote remote(&signIn, true);
        SaveGold(remote, 7);
        remote.Answer(false);
        // The remote save failed, but the local copy took the value, so the save counts as done.
        EXPECT_THAT(TakeResults(), ElementsAre(true));
    }
    for (const std::string user : {"ann", "bob"}) {
        Restart();
        signIn.SetUser(std::nullopt);
        FakeRemote remote(&signIn, true);
        Load(remote);
        // Without a user there is nobody to load for, so the request waits for the sign-in.
        EXPECT_FALSE(remote.pending);
        signIn.SetUser(user);
        // With the remote failing, only the local copy can answer. It was written for ann, so she
        // gets 7 while bob gets a failure and no gold.
        remote.Answer(false);
        EXPECT_THAT(TakeResults(), ElementsAre(user == "ann"));
        EXPECT_EQ(remote.GetInt("gold", 0), user == "ann" ? 7 : 0);
    }
}

TEST_F(RemoteBackendTest, BufferTextKeepsTypesAndEscapesTexts) {
    SaveDataBuffer buffer("x", nullptr);
    buffer.SetInt("coins", 42);
    buffer.SetFloat("f", 1.0f / 3);
    buffer.SetString("name", "a b&c~");
    buffer.SetString("word", "null");
    const std::string text = buffer.Serialize();
    EXPECT_EQ(text, "SaveDataBuffer:SIMPLE:coins=INT~42&f=FLOAT~0.3333333&name=STRING~a+b%26c~&word=STRING~null");
    ASSERT_TRUE(buffer.Deserialize(text));
    EXPECT_EQ(buffer.GetString("name", ""), "a b&c~");
    // The word "null" is written like other text but reads back as no value, so the default is
    // returned.
    EXPECT_EQ(buffer.GetString("word", "default"), "default");
    // An entry is read only as the type it was stored with: 42 kept as INT is not widened to a
    // long.
    EXPECT_EQ(buffer.GetLong("coins", -1), -1);

    const std::string unreadHeader = "[SaveDataBuffer] Deserialize: Failed to read data header";
    const std::pair<const char*, std::vector<std::string>> badHeaders[] = {
        {"SaveDataBuffer",
         {"[SaveDataBuffer] StripSerializedDataHeader: Failed to find start of data header: SaveDataBuffer",
          unreadHeader}},
        {"SaveDataBuffer:SIMPLE",
         {"[SaveDataBuffer] StripSerializedDataHeader: Failed to find end of data header: SaveDataBuffer:SIMPLE",
          unreadHeader}},
        {"SaveDataBuffer:x:",
         {"[SaveDataBuffer] StripSerializedDataHeader: Failed to parse serialize type: x", unreadHeader}},
        {"SaveDataBuffer:NONE:",
         {"[SaveDataBuffer] StripSerializedDataHeader: Failed to parse serialize type: NONE", unreadHeader}},
        {"SaveDataBuffer:JSON:", {"[SaveDataBuffer] Deserialize: Unexpected serialized type: JSON"}},
        {"SaveDataBuffer:7:", {"[SaveDataBuffer] Deserialize: Unexpected serialized type: 7"}},
    };
    for (const auto& [bad, messages] : badHeaders) {
        EXPECT_FALSE(buffer.Deserialize(bad)) << bad;
        // TakeErrors removes what it counts, so the total of 0 below proves that nothing else was
        // logged. JSON and 7 are recognised as types but not supported, hence their single
        // message.
        for (const std::string& message : messages) EXPECT_EQ(TakeErrors(message), 1) << message;
        EXPECT_EQ(TakeErrors(), 0) << bad;
        // A header that cannot be used must leave the earlier contents in place.
        EXPECT_TRUE(buffer.HasKey("coins"));
    }

    // Types may be given by number: the 1 in the header reads as SIMPLE and the 2 of "a" as INT.
    // The empty pair between the two ampersands is skipped without an error.
    ASSERT_TRUE(
        buffer.Deserialize("SaveDataBuffer:1:a=2~1&&b=STRING&c=INT&d=INT~5~6&e=null&f=NULL~1&g=99~1&h=i=j&"
                           "n=NONE~1&v=INT~&y=BOOL~maybe"));
    // Only "a" and "b" are readable, and a STRING without a value becomes an empty text. The
    // earlier entries, such as coins, are gone.
    EXPECT_EQ(buffer.Serialize(), "SaveDataBuffer:SIMPLE:a=INT~1&b=STRING~");
    const std::tuple<const char*, const char*, const char*> badPairs[] = {
        {"c", "INT", "Unexpected no value string for type: INT"},
        {"d", "INT~5~6", "Failed to parse int value string: 5~6"},
        {"e", "", "Null or empty typeAndValueStr"},
        {"f", "NULL~1", "Unexpected value type: NULL"},
        {"g", "99~1", "Unexpected value type: 99"},
        {"n", "NONE~1", "Failed to parse type string: NONE"},
        {"v", "INT~", "Null or empty valueStr"},
        {"y", "BOOL~maybe", "Failed to parse bool value string: maybe"},
    };
    // Each bad pair logs two errors, the reason and then the key it belongs to, and the pairs
    // after it are still read.
    for (const auto& [key, typeAndValue, reason] : badPairs) {
        EXPECT_EQ(TakeErrors(std::string("[SaveDataBuffer] DeserializeTypeAndValue: ") + reason), 1) << reason;
        EXPECT_EQ(TakeErrors(fmt::format("[SaveDataBuffer] DeserializeSimple.setPair: Failed to deserialize "
                                         "typeAndValueStr for key: '{}', key={}",
                                         typeAndValue, key)),
                  1)
            << key;
    }
    // This one has two equals signs, so it fails before there is a key to name and logs a single
    // error.
    EXPECT_EQ(TakeErrors("[SimpleDataSerializer] DeserializeKeyValue: Failed to split key-value: h=i=j, sep=="), 1);
    EXPECT_EQ(TakeErrors(), 0);
}
