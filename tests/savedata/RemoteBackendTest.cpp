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
    remote.Answer(false);
    EXPECT_THAT(TakeResults(), IsEmpty());
    remote.Answer();
    EXPECT_THAT(TakeResults(), ElementsAre(true, true, true));
    EXPECT_EQ(remote.saveCount, 2);
    Load(remote);
    remote.Answer();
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
    EXPECT_EQ(TakeErrors("data header"), 2);
}

TEST_F(RemoteBackendTest, NothingCrossesFromOneUserToAnother) {
    FakeRemote remote(&signIn, true);
    remote.textByUser["ann"] = "SaveDataBuffer:SIMPLE:gold=INT~1";
    Load(remote);
    SaveGold(remote, 2);
    signIn.SetUser("bob");
    EXPECT_THAT(TakeResults(), ElementsAre(false));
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
        EXPECT_THAT(TakeResults(), ElementsAre(true));
    }
    for (const std::string user : {"ann", "bob"}) {
        Restart();
        signIn.SetUser(std::nullopt);
        FakeRemote remote(&signIn, true);
        Load(remote);
        EXPECT_FALSE(remote.pending);
        signIn.SetUser(user);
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
    EXPECT_EQ(buffer.GetString("word", "default"), "default");
    EXPECT_EQ(buffer.GetLong("coins", -1), -1);

    for (const char* bad : {"SaveDataBuffer", "SaveDataBuffer:SIMPLE", "SaveDataBuffer:JSON:", "SaveDataBuffer:x:"}) {
        EXPECT_FALSE(buffer.Deserialize(bad)) << bad;
        EXPECT_GT(TakeErrors(), 0);
        EXPECT_TRUE(buffer.HasKey("coins"));
    }
    ASSERT_TRUE(buffer.Deserialize("SaveDataBuffer:1:a=2~1&&b=STRING&c=INT&d=INT~5~6&e=null&f=NULL~1&g=99~1&h=i=j"));
    EXPECT_EQ(buffer.Serialize(), "SaveDataBuffer:SIMPLE:a=INT~1&b=STRING~");
    EXPECT_EQ(TakeErrors(), 11);
}
