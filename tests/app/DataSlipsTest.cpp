/*
 * Puts changed text in place of one shipped data file at a time, runs the data checks and compares
 * what they report. SLIPS lists faulty changes; the parameterised test runs once for each and
 * wants exactly one problem, with the right place and hint. Two more tests guard the other side:
 * allowed changes must raise nothing, and rows cut short must not be taken for duplicate names.
 * Each change first asserts that the text to replace is still in the file, so an entry that has
 * fallen behind the data fails instead of testing nothing. The tests that make several changes
 * restore each file before the next.
 */
#include "app/DataCheck.h"
#include "app/DataTest.h"
#include "engine/base/Text.h"

using namespace engine;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

/// A contributor's slip, made by changing one shipped file, and what start-up must say of it.
struct Slip {
    // The path with its extension; the test splits it in two for FindFile.
    const char* file;
    // Must occur in the file to the letter, spaces and line breaks included.
    const char* from;
    // Also serves to find the expected place when `at` is null, so its first occurrence in the
    // changed file has to be the changed spot.
    const char* to;
    // Need only be a part of the message, so an entry can leave out the words around it.
    const char* hint;
    /// The key and text that the message points at, in `at`; by default the changed text in the changed file.
    const char* at = nullptr;
    // Read, like `value`, only when `at` is given.
    const char* key = nullptr;
    const char* value = nullptr;
};

// An entry gives `at` when the fault shows elsewhere than at the changed text: renaming a card's
// description in localisation.json is reported at the _id in cards/NanoRepair.json. Some hints
// depend on other data. The bound of 10 for _ammoStars is the HUD's 32 stars less the 22 from
// cards, so new star cards or icons alter that message, and places such as
// BikeDataDefinitions.json:4 shift when rows are added above them.
const Slip SLIPS[] = {
    // A member of a flow block, or of an object in one, is read by name: a misspelt one does nothing.
    {"flow/Main.json", R"("StartScreen": {"screen": "Screen_Start", "flow": {"clearHistory": true})",
     R"("StartScreen": {"screen": "Screen_Start", "flow": {"clearHistroy": true})",
     R"(the flow block of location "StartScreen" has no member "clearHistroy"; did you mean "clearHistory"?)"},
    {"flow/Main.json", R"({"link": "Yes", "location": "..", "flow": {"quit": true}})",
     R"({"link": "Yes", "location": "..", "flow": {"quit": true, "followLink": "No"}})",
     R"(has "followLink", which only a location's block acts on)"},
    {"localisation.json", R"("Description": {"en": "Regain <b>)", R"("Description": {"fr": "Regain <b>)",
     R"(the text Module.NanoRepair.Description has none in "en", the first language: add it, or it reads INVALID)"},
    {"localisation.json", R"("Description": {"en": "Regain <b>)", R"("Blurb": {"en": "Regain <b>)",
     R"(_id: there is no card text "NanoRepair": add it to localisation.json at Module.<_id>.Name and Module.<_id>.Description)",
     "cards/NanoRepair.json", "_id", "NanoRepair"},
    {"blueprints/encounters/stages/St_Breather.json", R"("blueprint[] EnemyWavePool": ["W_Calm"],)", "",
     R"(the stage St_Breather has no enemy waves: name at least one in "blueprint[] EnemyWavePool", W_Calm for a stretch without enemies)",
     "blueprints/encounters/stages/St_Breather.json", "EnemyWavePool", ""},
    {"blueprints/encounters/waves/W_Calm.json", R"("blueprint[] Spawners": ["S_Nobody"])",
     R"("blueprint[] Spawners": [])", R"(the wave W_Calm has no spawner: name at least one in "blueprint[] Spawners")"},
    // Of the parts of a file, such as a mixer's groups, those equally near are all given, each where it is written.
    {"audio/Main.mixer", R"({"name": "Music1")", R"({"name": "Musik1")",
     R"(there is no usable AudioMixerGroup named "audio/Main:Music1"; did you mean "audio/Main:Music" (audio/Main.mixer:6), "audio/Main:Music2" (audio/Main.mixer:8) or "audio/Main:Musik1" (audio/Main.mixer:8)?)",
     "boot/Sound.json", "mixerMusicTrack1", "audio/Main:Music1"},
    {"boot/Sound.json", R"(["sounds/ui_swipe"])", R"(["sounds/ui_swip"])",
     R"(there is no usable AudioClip named "sounds/ui_swip"; did you mean "sounds/ui_swipe"?)"},
    {"animators/Valet.json", R"({"to": "Idle", "duration": 0.2, "immediate": true}]},)",
     R"({"to": "Idel", "duration": 0.2, "immediate": true}]},)", R"(there is no state "Idel"; did you mean "Idle"?)"},
    {"audio/Main.mixer", R"({"name": "SFXMaster", "parameter": "SFXMaster", "volume": -5})",
     R"({"name": "SFXMaster", "parameter": "SFXMaster", "volumme": -5})",
     R"(unknown member "volumme"; did you mean "volume"?)"},
    {"missions/Rookie.json", "    }\n  ]\n}", "    },\n  ]\n}",
     "a comma after the last item: remove it, or add the item that it awaits"},
    {"pickups/Health.json", R"("_type": "HEALTH")", R"("_type": "HEALHT")",
     R"("HEALHT" is not one of ePickUpType (HEALTH, AMMO, ENERGY, STUDS); did you mean "HEALTH"?)"},
    {"missions/Rookie.json", R"("_targetValue": 80)", R"("_targetValue": 0)",
     "_targetValue is 0, but it must be above 0: progress is the value over the target"},
    {"BikeDataDefinitions.json", R"(["small", "SMALL_BIKE", 1500])", R"(["small", "ORRIN_BIKE", 1500])",
     R"(the bike type "ORRIN_BIKE" is also at BikeDataDefinitions.json:4)"},
    {"BikeDataDefinitions.json", R"(["small", "SMALL_BIKE", 1500])", R"(["small"])",
     "a row of BikeData gives 1 of its 3 fields (_pID, _pType, _pCost): give them all"},
    {"blueprints/brains/BrainPlayer.json", R"("string KnowledgeSystem")", R"("strng KnowledgeSystem")",
     R"("strng KnowledgeSystem": there is no type "strng"; did you mean "string"? The types are string, int, float, bool, prefab, texture, audioclip, blueprint)"},
    {"blueprints/enemies/EnemySmall.json", R"("float _healthMaxBase": 35)", R"("float _healthMaxBsae": 35)",
     R"(nothing reads "float _healthMaxBsae": no class that EnemySmall fills (ActorDataBike) has a member _healthMaxBsae, and no code reads a property of that name from actor blueprints; did you mean "_healthMaxBase"?)"},
    // Another class's field: a bike's, which no obstacle has.
    {"blueprints/obstacles/Obstacle.json", R"("bool _aiAvoidsUs": true,)",
     R"("bool _aiAvoidsUs": true, "int _ammoStars": 4,)",
     R"(nothing reads "int _ammoStars": no class that Obstacle fills (ActorDataNpc) has a member _ammoStars, and no code reads a property of that name from actor blueprints; build/reference ActorDataNpc lists its members)"},
    // What code reads from another kind of blueprint: a spawner's.
    {"blueprints/brains/BrainTraffic.json", R"("string BrainClassName": "BrainNpc")",
     R"("string BrainClassName": "BrainNpc", "float SpawnChance": 0.5)",
     R"(nothing reads "float SpawnChance": BrainTraffic fills no class, and no code reads a property of that name from brain blueprints)"},
    {"pickups/Health.json", R"("_type": "HEALTH")", R"("_tpye": "HEALTH")",
     R"(ActorLogicPickup has no field "_tpye"; did you mean "_type"? (build/reference ActorLogicPickup lists its fields))"},
    {"flow/Main.json", R"("Credits": {"screen": "Screen_Credits")", R"("Credits": {"screne": "Screen_Credits")",
     R"(location "Credits" has no member "screne"; did you mean "screen"?)"},
    {"cards/NanoRepair.json", R"("_id": "NanoRepair")", R"("_id": "CarbonWeave")",
     R"(the card id "CarbonWeave" is also at cards/CarbonWeave.json:4: give each card an _id of its own)"},
    {"BikeDataDefinitions.json", R"(["medium", "MEDIUM_BIKE", 5000])", R"(["medium", "MEDIUM_BIKE", -5000])",
     "_pCost is -5000, but it must be at least 0"},
    {"blueprints/encounters/spawners/S_Enemy.json", R"("float SpawnChance": 1)", R"("float SpawnChance": 1.5)",
     "SpawnChance is 1.5, but it must be from 0 to 1"},
    {"blueprints/bikes/PlayerSmall.json", R"("int _ammoStars": 8)", R"("int _ammoStars": 12)",
     "_ammoStars is 12, but it must be from 0 to 10: the HUD shows 32 stars, and the best star cards add up to 22 "
     "more"},
    {"screens/Screen_Pause.json", R"({"Button": {"onClick": "OnCredits"}})",
     R"({"Button": {"onClick": "OnCredits"}, "ButtonClickSound": {"_soundGroup": "UI_Clik"}})",
     R"(_soundGroup: there is no sound group "UI_Clik": add it to soundEffectGroups of boot/Sound.json, or name one that exists; did you mean "UI_Click"?)"},
    // A blueprint that is refused whole is missing to all that name it: only its own fault is told.
    {"blueprints/enemies/EnemySmall.json", R"("int _maxStuds": 6,)", R"("int _maxStuds": 6, "int _maxStuds": 7,)",
     R"("int _maxStuds" is given twice)"},
    {"blueprints/bikes/PlayerBike.json", R"("parent": "Bike")", R"("parent": "PlayerBike")",
     "the blueprint PlayerBike is its own ancestor (PlayerBike -> PlayerBike): give one of them another parent"},
    {"boot/Screens.json", R"({"screenBase": "screens/Screen_Credits"},)", "",
     R"(location "Credits" shows "Screen_Credits", which no screen loader makes: add {"screenBase": "screens/Screen_Credits"} to screensToLoad in boot/Screens.json)",
     "flow/Main.json", "screen", "Screen_Credits"},
};

// GoogleTest finds this by the argument's type and prints the entry as file and new text when a
// test fails; without it the parameter would appear as raw bytes.
void PrintTo(const Slip& slip, std::ostream* out) { *out << slip.file << ": " << slip.to; }

// Adds the table entry as a parameter to the common fixture; the tests without a parameter use
// DataTest directly.
class DataSlipsTest : public DataTest, public testing::WithParamInterface<Slip> {};

/// "file:line" of the first line that holds the text.
std::string LineOf(const std::string& file, const std::string& text, std::string_view part) {
    // The part must be in the text, as it is after a replacement. Counting the line breaks before
    // it and adding 1 gives its place: two breaks before the match mean 3. A part that spans
    // several lines is placed where it begins.
    const size_t at = text.find(part);
    return fmt::format("{}:{}", file, std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), '\n') + 1);
}

TEST_P(DataSlipsTest, IsRefusedOnceWithItsPlaceAndWhatToDo) {
    const Slip& slip = GetParam();
    const std::filesystem::path name = slip.file;
    // replace_extension changes the path it is called on, so it works on a copy and `name` keeps
    // its extension for the second argument: "audio/Main.mixer" is looked up as "audio/Main" and
    // ".mixer".
    const auto file =
        Resources::FindFile(std::filesystem::path(name).replace_extension().string(), name.extension().string());
    ASSERT_TRUE(file) << slip.file;
    const std::string original = file->ReadAll();
    // Stops here if the shipped file no longer holds the text, since replacing nothing would leave
    // no slip to find.
    ASSERT_THAT(original, HasSubstr(slip.from)) << slip.file;
    const std::string changed = Replace(original, slip.from, slip.to);
    Resources::AddText(slip.file, changed);

    // Looked up in the changed text, not the original, because the place reported is that of the
    // file as the check reads it.
    const std::string place = slip.at ? PlaceOf(slip.at, slip.key, slip.value) : LineOf(slip.file, changed, slip.to);
    // A single matcher in ElementsAre demands exactly one problem, so a slip that is reported
    // twice, or that sets off a second complaint, fails. The ": " after the place keeps
    // Main.json:4 from matching Main.json:41.
    EXPECT_THAT(FindDataProblems(), ElementsAre(AllOf(StartsWith(place + ": "), HasSubstr(slip.hint))));
    // Problems were expected here, so the errors are taken; the test of allowed changes makes no
    // such call, because it expects none.
    TakeErrors();
}

// What the docs allow, near what they do not, which a check too strict would refuse.
TEST_F(DataTest, WhatTheDocsAllowIsNoMistake) {
    // The hints are empty because no message is expected. The value 0.5 lies just inside a bound:
    // a target of 0 is refused in SLIPS, and a check that cut fractions off would wrongly see 0
    // here. "Ammo1" is given once to a mission and once to a bike, to show that a name may recur
    // in another kind.
    const Slip allowed[] = {
        {"missions/Rookie.json", R"("_targetValue": 80)", R"("_targetValue": 0.5)", ""},
        {"blueprints/brains/BrainPlayer.json", R"("float LookAheadMin": 15)", R"("float LookAheadMin": 0.5)", ""},
        // Names need differ only within their kind: each kind keeps its own record.
        {"missions/Rookie.json", R"("name": "Energy80")", R"("name": "Ammo1")", ""},
        {"BikeDataDefinitions.json", R"(["small", "SMALL_BIKE", 1500])", R"(["Ammo1", "SMALL_BIKE", 1500])", ""}};
    for (const Slip& change : allowed) {
        const std::filesystem::path name = change.file;
        // The extension is fixed, so each entry of this list has to name a .json file.
        const auto file = Resources::FindFile(std::filesystem::path(name).replace_extension().string(), ".json");
        ASSERT_TRUE(file) << change.file;
        const std::string original = file->ReadAll();
        ASSERT_THAT(original, HasSubstr(change.from)) << change.file;
        Resources::AddText(change.file, Replace(original, change.from, change.to));
        EXPECT_THAT(FindDataProblems(), IsEmpty()) << change.file << ": " << change.to;
        // Without this the next entry would be checked together with this change, and a problem
        // could not be put down to one of them.
        Resources::AddText(change.file, original);
    }
}

// The check of unique names reads one column of each row: a row too short to have it names nothing.
TEST_F(DataTest, ARowTooShortForItsColumnNamesNothing) {
    // Each row is the full text of a row in the shipped file, and is replaced whole by a shorter
    // one.
    const std::pair<const char*, const char*> rows[] = {
        {"boot/Sound.json", R"(["UI_Swipe", ["sounds/ui_swipe"], "audio/Main:SFXMaster", 5, 0.4])"},
        {"BikeDataDefinitions.json", R"(["medium", "MEDIUM_BIKE", 5000])"}};
    for (const auto& [name, row] : rows) {
        const auto file = Resources::FindFile(std::filesystem::path(name).replace_extension().string(), ".json");
        ASSERT_TRUE(file) << name;
        const std::string original = file->ReadAll();
        ASSERT_THAT(original, HasSubstr(row)) << name;
        // An empty row lacks every column. A row with one field has a first column but no second,
        // which in BikeDataDefinitions.json is the bike type that must be unique.
        for (const char* shorter : {"[]", R"(["medium"])"}) {
            Resources::AddText(name, Replace(original, row, shorter));
            // A short row is still a mistake and may be reported as one; only a report of a
            // duplicate is ruled out. Each also accepts an empty list.
            EXPECT_THAT(FindDataProblems(), Each(Not(HasSubstr("is also at")))) << name << " " << shorter;
        }
        // Restored after both short forms; in between, each replacement starts again from the
        // original text, so the two never mix.
        Resources::AddText(name, original);
    }
    TakeErrors();
}

// Names each test by the file's stem and the entry's index, so the first is Main0. The index is
// needed because GoogleTest wants unique names and several entries change the same file. An entry
// put in the middle renumbers those after it. Stems may hold only letters, digits and underscores,
// as GoogleTest accepts nothing else in a name.
INSTANTIATE_TEST_SUITE_P(Slips, DataSlipsTest, testing::ValuesIn(SLIPS), [](const auto& slip) {
    return std::filesystem::path(slip.param.file).stem().string() + std::to_string(slip.index);
});

}  // namespace
