/*
 * Checks blueprints from their JSON text to the members they fill. The fixture adds a family of
 * three, where Leaf has the parent Middle and Middle has the parent Root, and the tests look
 * values up through it, fill a component from it and run the problem finder over it. Tests that
 * need more blueprints add them before their first lookup. Errors that a test provokes are taken
 * from the log and counted.
 */
#include "core/CoreTest.h"
#include "core/blueprints/BlueprintExtensions.h"
#include "core/blueprints/BlueprintFile.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/blueprints/BlueprintUtils.h"
#include "core/blueprints/DataBlueprintBehaviour.h"
#include "core/blueprints/ReadProperties.h"
#include "core/defines/GlobalDefines.h"

using namespace DataBlueprints;
using namespace engine;
using GameDefines::GlobalDefines;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The component to fill. Its defaults differ from the values in the blueprints, so a member that
// was left alone can be told from one that was set.
struct Tuned : DataBlueprintBehaviour {
    static void Describe(Type<Tuned>& type) {
        type.Base<DataBlueprintBehaviour>()
            .Field("_speed", &Tuned::_speed)
            .Field("_mass", &Tuned::_mass)
            .Field("_brain", &Tuned::_brain)
            .Field("_model", &Tuned::_model)
            .Field("_gears", &Tuned::_gears)
            .Field("_lamps", &Tuned::_lamps)
            .Property(
                "_pLives", [](Tuned& self) { return self._lives; },
                [](Tuned& self, int lives) { self._lives = lives; });
    }

    float _speed = 0;
    // A float on purpose: Root gives an int of this name, which must not fill it.
    float _mass = -1;
    std::optional<std::string> _brain;
    Ref<SceneObject> _model;
    std::vector<int> _gears = {9, 9, 9};
    Array<Flag> _lamps;
    int _lives = 0;
};

class BlueprintTest : public CoreTest<Tuned> {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        AddJson("Model", R"({"components": {"Tuned": {}}})");
        // A key holds the type, the property's name, after the arrow the member to fill if its
        // name differs, and after the slashes a note.
        AddJson("blueprints/Root",
                R"({"float Top Speed -> _speed // units a second": 40, "int _mass": 5, "prefab _model": "Model",
            "int[] _gears": [1, 2], "bool[] _lamps": [true, false], "int _pLives": 3})");
        AddJson("blueprints/Middle", R"({"parent": "Root", "int _pLives": 4, "blueprint _brain": "Root"})");
        AddJson("blueprints/sub/Leaf",
                R"({"parent": "Middle", "float Top Speed -> _speed": 55.5, "string[] Names": ["a"]})");
        // What the code under test would read by name, so that the check knows these properties.
        DeclareReadProperties(ReadFrom::ACTOR, {{"Names"}, {"Top Speed"}, {"Skin"}, {"Friends"}, {"_mass"}});
    }

    // For names that exist, as the result is dereferenced at once.
    static const DataBlueprint& Get(const char* name) { return *BlueprintManager::GetBlueprint(name); }
    static std::vector<std::string> Problems() {
        return FindBlueprintProblems(BlueprintManager::_pBlueprintsReadOnly());
    }
};

TEST_F(BlueprintTest, TheNearestDefinitionWins) {
    const DataBlueprint& leaf = Get("Leaf");
    EXPECT_EQ(leaf.GetFloat("Top Speed"), 55.5f);
    // Middle's 4 hides Root's 3.
    EXPECT_EQ(leaf.GetInt("_pLives"), 4);
    EXPECT_EQ(leaf.GetBlueprint("_brain"), &Get("Root"));
    // The owner is the topmost blueprint that defines the property, though Middle overrides it.
    EXPECT_EQ(leaf.GetRootPropertyOwner("_pLives"), &Get("Root"));
    EXPECT_EQ(leaf.GetPropertyByObjectMemberName("_speed"), leaf.GetProperty("Top Speed"));
    std::vector<bool> lamps;
    EXPECT_TRUE(leaf.TryGetBoolArray("_lamps", lamps));
    EXPECT_THAT(lamps, ElementsAre(true, false));

    std::vector<std::string> names;
    for (const auto* property : leaf.GetAllProperties(false)) names.push_back(property->_name);
    // Ancestors come first, and an overridden property is listed only where its nearest definition
    // stands. So Top Speed moves from Root's place to Leaf's.
    EXPECT_THAT(names, ElementsAre("_mass", "_model", "_gears", "_lamps", "_pLives", "_brain", "Top Speed", "Names"));
    // With the overridden ones kept, Root gives 6, Middle 2 and Leaf 2.
    EXPECT_EQ(leaf.GetAllProperties(true).size(), 10u);
    EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(BlueprintTest, AMissOrAnotherTypeOrShapeGivesTheSentinel) {
    const DataBlueprint& leaf = Get("Leaf");
    // The property is an int, and it is not converted.
    EXPECT_EQ(leaf.GetFloat("_mass"), GlobalDefines::INVALID_FLOAT);
    EXPECT_EQ(leaf.GetString("missing"), "INVALID");
    std::vector<int> values = {1};
    EXPECT_FALSE(leaf.TryGetIntArray("_mass", values));
    // A failed read empties the list it was given, so the old 1 is gone.
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(BlueprintManager::GetBlueprint(""));

    std::string text;
    EXPECT_FALSE(leaf.TryGetString("Names", text));
    EXPECT_EQ(leaf.GetInt("_gears"), GlobalDefines::INVALID_INT);
    // One error for each of the two reads above that ask an array for a single value.
    EXPECT_EQ(TakeErrors("[DataBlueprintPropery] Using _pValue when property is array."), 2);
}

TEST_F(BlueprintTest, FillsTheMembersThatMatchInNameAndType) {
    const auto tuned = Spawn(R"({"components": {"Tuned": {"_initialisationType": "START", "_blueprintName": "Leaf"}}})")
                           ->GetComponent<Tuned>();
    // With START the members are filled during the first step, not on spawning.
    EXPECT_FALSE(tuned->_pHasBlueprintBehaviourInitialised());
    Step();
    EXPECT_EQ(tuned->_speed, 55.5f);
    EXPECT_EQ(tuned->_mass, -1);
    // A blueprint property fills a string with the blueprint's name.
    EXPECT_EQ(tuned->_brain, "Root");
    EXPECT_EQ(tuned->_model, Resources::Load<SceneObject>("Model"));
    // The array replaces the three default values and is not merged with them.
    EXPECT_THAT(tuned->_gears, ElementsAre(1, 2));
    EXPECT_THAT(tuned->_lamps, ElementsAre(true, false));
    EXPECT_EQ(tuned->_lives, 4);
    // Root's int _mass finds no member of its type.
    EXPECT_FALSE(BlueprintExtensions::HasAllPropertiesOfBlueprint(Value::OfObject(tuned), &Get("Root")));

    tuned->_pBlueprintName("Nobody");
    EXPECT_EQ(TakeErrors("Blueprint \"Nobody\" not found!"), 1);
    // An unknown name is logged and the former blueprint stays.
    EXPECT_EQ(tuned->_pBlueprint(), &Get("Leaf"));
    tuned->_pBlueprint(&Get("Root"));
    // Setting a blueprint fills the members at once, without a step.
    EXPECT_EQ(tuned->_speed, 40);
}

TEST_F(BlueprintTest, APrefabPropertyMustBeTheBlueprintsOwn) {
    EXPECT_TRUE(BlueprintUtils::GetBlueprintPrefab<Tuned>("Root", "_model"));
    // Leaf only inherits _model, and this lookup does not go up to the parents.
    EXPECT_FALSE(BlueprintUtils::GetBlueprintPrefab<Tuned>("Leaf", "_model"));
    EXPECT_EQ(TakeErrors("does not have a prefab-type property called \"_model\""), 1);
}

// Egg and Hen are each other's parent, so a lookup that followed them blindly would never end. The
// loop is reported once, and Above keeps its parent.
TEST_F(BlueprintTest, ALoopOfParentsIsCut) {
    AddJson("blueprints/Above", R"({"parent": "Egg"})");
    AddJson("blueprints/Egg", R"({"parent": "Hen"})");
    AddJson("blueprints/Hen", R"({"parent": "Egg"})");
    EXPECT_EQ(Get("Above").GetInt("missing"), GlobalDefines::INVALID_INT);
    EXPECT_EQ(TakeErrors("is its own ancestor"), 1);
    EXPECT_EQ(Get("Above").GetParent(), &Get("Egg"));
}

TEST_F(BlueprintTest, ABadFileIsRefusedByNameAndTheOthersLoad) {
    // In order: a fraction for an int, an unknown type, a key without a type, a single value for
    // an array, one name with two types, and JSON that breaks off.
    const char* files[] = {R"({"int a": 1.5})",
                           R"({"double a": 1})",
                           R"({"_speed": 1})",
                           R"({"int[] a": 1})",
                           R"({"int a": 1, "float a": 1})",
                           R"({"int a": )"};
    for (size_t i = 0; i < std::size(files); ++i) AddJson(fmt::format("blueprints/Bad{}", i), files[i]);
    // Only Root, Middle and Leaf are left.
    EXPECT_EQ(BlueprintManager::_pBlueprintsReadOnly().Count(), 3);
    EXPECT_EQ(TakeErrors("blueprints/Bad"), std::ssize(files));
}

TEST_F(BlueprintTest, TheCheckFindsWhatPlayWouldPassOver) {
    AddJson("blueprints/z/Leaf", R"({"parent": "Nobody"})");
    AddJson("blueprints/z/Sloppy",
            R"({"parent": "Root", "float Top Speed": 1, "float _mass": 1, "texture Skin": "nowhere",
        "blueprint[] Friends": ["Root", "", "Ghost"]})");
    EXPECT_THAT(Problems(),
                ElementsAre("blueprints/z/Leaf.json: the blueprint Leaf is also in blueprints/sub/Leaf.json",
                            "blueprints/z/Leaf.json:1: unknown parent \"Nobody\"",
                            AllOf(StartsWith("blueprints/z/Sloppy.json:1: "),
                                  HasSubstr("overrides \"float Top Speed -> _speed\" of blueprints/Root.json:1")),
                            AllOf(StartsWith("blueprints/z/Sloppy.json:1: "), HasSubstr("overrides \"int _mass\"")),
                            AllOf(StartsWith("blueprints/z/Sloppy.json:1: "), HasSubstr("missing \"nowhere\"")),
                            AllOf(StartsWith("blueprints/z/Sloppy.json:2: "), HasSubstr("missing \"Ghost\""))));
}

}  // namespace
