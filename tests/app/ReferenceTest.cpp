/*
 * Runs the built reference program and compares its printed text with the class registry and with
 * the sources of the project. Reference cuts the output into one entry for each class and puts the
 * enumerations into _enums, so a test has to call it before it looks there. Defines then searches
 * a source file for the definition that an entry points to.
 */
#include <fstream>
#include <regex>

#include "engine/reflection/Registry.h"
#include "engine/storage/Folders.h"
#include "support/GameTest.h"

using testing::HasSubstr;

namespace {

/// What build/reference printed of one class.
struct Entry {
    std::string file;
    std::string text;
};

class ReferenceTest : public GameClassesTest {
protected:
    static std::filesystem::path Project() {
        // canonical follows links, so where "data" beside the programs is a link, the parent is
        // that of the real folder. It throws if "data" does not exist.
        return std::filesystem::canonical(engine::Folders::Executable() / "data").parent_path();
    }

    /// Runs the program and gathers its classes by name; the enumerations are left in `_enums`.
    std::map<std::string, Entry> Reference(const std::string& names = "") {
        FILE* stream =
            popen(fmt::format("'{}'/reference {}", engine::Folders::Executable().string(), names).c_str(), "r");
        std::map<std::string, Entry> classes;
        Entry* current = nullptr;
        char line[4096];
        while (std::fgets(line, sizeof(line), stream)) {
            const std::string text = line;
            if (text.starts_with("class ")) {
                // Cuts the name out between "class " and the next space or line end: in "class
                // AMission\n" the end is at 14, and 14 - 6 = 8 letters remain. The pointer stays
                // valid as classes are added, since a std::map does not move its elements.
                current = &classes[text.substr(6, text.find_first_of(" \n", 6) - 6)];
            } else if (text.starts_with("enum ")) {
                _enums += text;
                // Lines that follow an enumeration must not be added to the class before it.
                current = nullptr;
            } else if (current && text.starts_with("  in ")) {
                // Drops the 5 characters of "  in " and the line end, 6 in all.
                current->file = text.substr(5, text.size() - 6);
            }
            // The heading is kept too, so the first field line also has a line break before it, as
            // the tests' patterns expect.
            if (current) current->text += text;
        }
        EXPECT_EQ(pclose(stream), 0);
        return classes;
    }

    // Grows with each call of Reference within a test; the next test gets a new fixture and starts
    // empty.
    std::string _enums;
};

bool Defines(const std::filesystem::path& file, const std::string& name) {
    std::ifstream stream(file);
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    // Matches a class or struct whose name is followed by a colon or brace, with "final" allowed
    // between, so a forward declaration such as "class Foo;" does not count. The other form is a
    // macro in capitals with the name as first argument, such as "MAKE(Foo, ...". Doubled braces
    // are fmt's way to write one.
    const std::regex definition(
        fmt::format(R"(\b(class|struct)\s+{0}\s*(final\s*)?[:{{]|\b[A-Z_]+\(\s*{0}\s*,)", name));
    return std::regex_search(text, definition);
}

}  // namespace

TEST_F(ReferenceTest, NamesTheFileThatDefinesEachRegisteredClass) {
    const std::map<std::string, Entry> classes = Reference();
    for (const engine::TypeInfo* type : engine::Registry::Classes()) {
        const auto found = classes.find(type->Name());
        // Stops here when the class is missing, as the next check dereferences `found`.
        ASSERT_NE(found, classes.end()) << type->Name();
        EXPECT_TRUE(Defines(Project() / found->second.file, type->Name()))
            << type->Name() << " in " << found->second.file;
    }

    // Beside its Describe, in the .cpp that holds both, and without a Describe of its own.
    const std::pair<std::string, std::string> cases[] = {
        {"ParkedVehiclesController", "src/ride/selection/ParkedVehiclesController.h"},
        {"DamageOnImpactMod", "src/progression/cards/Modifiers.cpp"},
        {"ActorMessagesBike", "src/actors/vehicles/ActorMessagesVehicle.h"}};
    for (const auto& [name, file] : cases) EXPECT_EQ(classes.at(name).file, file);
}

TEST_F(ReferenceTest, GivesEachFieldItsTypeDefaultAndLimitsAndEachEnumerationItsValues) {
    const std::map<std::string, Entry> classes = Reference();
    // The line breaks at both ends pin the whole line: "= 110" would not pass for "= 11".
    EXPECT_THAT(classes.at("VehicleSelectionCamera").text, HasSubstr("\n  float _step = 11\n"));
    EXPECT_THAT(classes.at("SelectableBike").text, HasSubstr("\n  ePlayerVehicleType _vehicleType = INVALID\n"));
    EXPECT_THAT(classes.at("SelectableBike").text, HasSubstr("\n  string _bikeId = \"\"\n"));
    EXPECT_THAT(classes.at("SelectableBike").text, HasSubstr("\n  string _playerBp = \"\" (names a blueprint)\n"));
    EXPECT_THAT(classes.at("ActorDataPickup").text, HasSubstr("\n  float _healthPercent = 0 (from 0 to 1)\n"));
    EXPECT_THAT(classes.at("ParkedVehiclesController").text, HasSubstr("\n  list<Ref<SelectableBike>> _bikes = []\n"));
    EXPECT_THAT(_enums, HasSubstr("enum ePlayerVehicleType: INVALID=0 ORRIN_BIKE=1 LARGE_BIKE=2"));
}

TEST_F(ReferenceTest, ShowsWhatAClassInheritsUnderItsBaseAndAnswersForABase) {
    // Inherited fields are indented by four spaces beneath their base, while a class's own have
    // two.
    EXPECT_THAT(Reference().at("MissionDistance").text,
                HasSubstr("\n  from AMission:\n    EMissionDiffficulty _difficulty = EASY\n    float _targetValue = 0 "
                          "(above 0: progress is the value over the target)\n"));
    const std::map<std::string, Entry> base = Reference("AMission");
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ(base.at("AMission").file, "src/progression/missions/AMission.h");
    EXPECT_THAT(base.at("AMission").text, HasSubstr("\n  EPeriod _period\n"));
    EXPECT_THAT(_enums, HasSubstr("enum EPeriod: InOneRun=0 Ever=1"));
}
