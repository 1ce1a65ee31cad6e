/*
 * Checks that the digest of the resource folders follows their files, and that game data is
 * checked again only when it has changed since it last passed. The profile folder carries the
 * memory of a pass from one call to the next. Whether a check really ran is seen from a marker
 * object, which does not outlive the start of an engine.
 */
#include <fstream>

#include "app/GameOptions.h"
#include "app/StartUpCheck.h"
#include "engine/base/Text.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// As at start-up: no engine runs while the check does.
class StartUpCheckTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StopEngine();
    }
    // Starts the engine again first, so that the base class tears down the state its own set-up
    // left.
    void TearDown() override {
        StartEngine();
        EngineTest::TearDown();
    }

    static std::string Read(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    // The temporary stream closes at the end of its statement, so a time set after this call is
    // not overwritten by a late flush.
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};

/// Made on first use, and gone when an engine starts or ends.
struct Marker {};

TEST_F(StartUpCheckTest, TheDigestChangesWithAnyFileAndOnlyWithOne) {
    const fs::path folder = DataFolder() / "resources";
    const std::vector<fs::path> folders = {folder, folder / "texts"};
    const fs::path card = folder / "cards/Card.json";
    const fs::path texts = folder / "texts/localisation.json";
    const fs::path model = folder / "models/bike.glb";
    Write(card, R"({"a": 1})");
    Write(texts, R"({"b": 1})");
    Write(model, "glTF");
    // Writing the old bytes back would still leave a new time, so each undo that rewrites a file
    // restores its time as well.
    const auto cardTime = fs::last_write_time(card);
    const auto textsTime = fs::last_write_time(texts);
    const auto modelTime = fs::last_write_time(model);
    const std::string digest = StartUpCheck::Digest(folders);
    EXPECT_EQ(StartUpCheck::Digest(folders), digest);

    // The first edit keeps the size and moves the time by one second. The last keeps the time and
    // grows the model from 4 bytes to 5. A digest of sizes alone or of times alone would miss one
    // of them.
    const struct {
        const char* what;
        std::function<void()> make;
        std::function<void()> undo;
    } changes[] = {
        // Written later, as an edit is.
        {"a data file edited, at the same size",
         [&] { Write(card, R"({"a": 2})"), fs::last_write_time(card, cardTime + std::chrono::seconds(1)); },
         [&] { Write(card, R"({"a": 1})"), fs::last_write_time(card, cardTime); }},
        {"a file of a resource folder inside another", [&] { Write(texts, "{}"); },
         [&] { Write(texts, R"({"b": 1})"), fs::last_write_time(texts, textsTime); }},
        {"a new file", [&] { Write(folder / "cards/Other.json", "{}"); },
         [&] { fs::remove(folder / "cards/Other.json"); }},
        {"a file renamed", [&] { fs::rename(card, folder / "cards/Card2.json"); },
         [&] { fs::rename(folder / "cards/Card2.json", card); }},
        {"a model of another size, at the same time",
         [&] { Write(model, "glTF2"), fs::last_write_time(model, modelTime); },
         [&] { Write(model, "glTF"), fs::last_write_time(model, modelTime); }},
    };
    // Each change is tried alone: the digest must return to its first value before the next one is
    // made.
    for (const auto& change : changes) {
        change.make();
        EXPECT_NE(StartUpCheck::Digest(folders), digest) << change.what;
        change.undo();
        EXPECT_EQ(StartUpCheck::Digest(folders), digest) << change.what;
    }
}

TEST_F(StartUpCheckTest, DataIsCheckedUntilItPassesAndThenOnlyOnceAFileChanges) {
    const std::vector<fs::path> shipped = GameOptions().resourceFolders;
    // A folder before the shipped ones, whose file takes the place of the shipped one.
    const fs::path slipFolder = DataFolder() / "slip";
    // Misspells a key but keeps the relative path, so this copy stands in for the shipped file.
    Write(slipFolder / "pickups/Health.json",
          engine::Replace(Read(shipped.front() / "pickups/Health.json"), R"("_type")", R"("_tpye")"));
    std::vector<fs::path> slipped = shipped;
    slipped.insert(slipped.begin(), slipFolder);
    const fs::path profile = DataFolder() / "profile";
    fs::create_directories(profile);

    // Its engine keeps its saved game and log in a folder of its own, and takes it away.
    const fs::path here = fs::current_path();
    fs::create_directories(DataFolder() / "here");
    // Works from an empty folder, where anything the check left behind would show.
    fs::current_path(DataFolder() / "here");
    EXPECT_EQ(StartUpCheck::Refusal(shipped), std::nullopt);
    fs::current_path(here);
    EXPECT_TRUE(fs::is_empty(DataFolder() / "here"));
    for (int launch = 0; launch < 2; ++launch) {  // a refusal leaves no stamp
        const auto refusal = StartUpCheck::RefusalOfNewData(slipped, profile);
        // Stops the test here if there is no refusal, as the lines below read its text.
        ASSERT_TRUE(refusal) << launch;
        EXPECT_THAT(*refusal, StartsWith("its data has 1 mistake; mend it and start it again:\npickups/Health.json:"));
        EXPECT_THAT(*refusal, HasSubstr(R"("_tpye")"));
    }
    // The first pass for this profile, which the next call with the same folders relies on.
    EXPECT_EQ(StartUpCheck::RefusalOfNewData(shipped, profile), std::nullopt);

    // The check starts an engine of its own, which a launch of the data that passed does without.
    engine::Global<Marker>();
    EXPECT_EQ(StartUpCheck::RefusalOfNewData(shipped, profile), std::nullopt);
    EXPECT_NE(engine::FindGlobal<Marker>(), nullptr);
    // The slipped folders differ from those that passed, so the check runs again, and its engine
    // takes the marker away.
    EXPECT_TRUE(StartUpCheck::RefusalOfNewData(slipped, profile));
    EXPECT_EQ(engine::FindGlobal<Marker>(), nullptr);
}

}  // namespace
