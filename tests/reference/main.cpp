// Prints every class that the game registers, from the registry itself, so that the reference cannot go stale:
// its base, the file that defines it, its fields with their types and defaults, its methods, and the enumerations
// that its fields use.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <regex>
#include <set>

#include "app/GameOptions.h"
#include "app/RegisterGame.h"
#include "engine/Engine.h"
#include "engine/reflection/Registry.h"
#include "engine/storage/Folders.h"

using namespace engine;

namespace {

std::string TypeText(const TypeInfo& type) {
    const auto element = [&] { return TypeText(*type.element); };
    switch (type.kind) {
        case TypeKind::Reference: return "Ref<" + element() + ">";
        case TypeKind::Array: return "Array<" + element() + ">";
        case TypeKind::List: return "list<" + element() + ">";
        case TypeKind::Optional: return "optional<" + element() + ">";
        case TypeKind::Owned: return "owned<" + element() + ">";
        default: return type.Name();
    }
}

/// The folder that holds src/, found through the data folder that the build links beside the programs.
std::filesystem::path ProjectFolder() {
    return std::filesystem::canonical(Folders::Executable() / "data").parent_path();
}

/// Which files of src/ define a class of each name: with `class` or `struct`, or through a macro that is given the
/// name first, as the cards' modifiers are.
class Definitions {
public:
    Definitions() {
        const std::regex definition(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{]|\b[A-Z_]+\(\s*(\w+)\s*,)");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectFolder() / "src")) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            std::ifstream stream(entry.path());
            const std::string text{std::istreambuf_iterator<char>(stream), {}};
            const std::string file = entry.path().lexically_relative(ProjectFolder()).generic_string();
            for (std::sregex_iterator match(text.begin(), text.end(), definition), end; match != end; ++match) {
                _files[(*match)[1].matched ? (*match)[1].str() : (*match)[2].str()].insert(file);
            }
        }
    }

    /// The header beside the class's Describe when it defines the class, else the file of the Describe itself. A
    /// class without a Describe of its own is looked for by name, headers first.
    std::string FileOf(const TypeInfo& type) const {
        const auto found = _files.find(type.Name());
        const std::set<std::string> none;
        const std::set<std::string>& candidates = found != _files.end() ? found->second : none;
        const std::source_location& where = type.Described().where;
        if (where.line() == 0) {
            const auto header =
                std::ranges::find_if(candidates, [](const std::string& file) { return file.ends_with(".h"); });
            return header != candidates.end() ? *header : candidates.empty() ? "" : *candidates.begin();
        }
        // The compiler was given the path either whole or relative to the build folder, where it ran.
        const std::string file = std::filesystem::weakly_canonical(Folders::Executable() / where.file_name())
                                     .lexically_relative(ProjectFolder())
                                     .generic_string();
        const std::string header = std::filesystem::path(file).replace_extension(".h").generic_string();
        return candidates.contains(header) ? header : file;
    }

private:
    std::map<std::string, std::set<std::string>> _files;
};

/// A default-made instance's value of each field, where the class can be made.
std::vector<std::string> Defaults(const TypeInfo& type) {
    std::vector<std::string> defaults;
    const Value made = Value::Create(type);
    for (const FieldInfo& field : type.Described().fields) {
        const Value value = made ? made.Field(field) : Value();
        defaults.push_back(!value                                 ? ""
                           : field.type->kind == TypeKind::String ? fmt::format("\"{}\"", value.ToString())
                                                                  : value.ToString());
    }
    return defaults;
}

void PrintClass(const TypeInfo& type, const Definitions& definitions, std::set<const EnumTable*>& enums) {
    const TypeInfo::Members& members = type.Described();
    fmt::print("class {}{}\n", type.Name(), members.base ? " : " + members.base->Name() : "");
    const std::string file = definitions.FileOf(type);
    fmt::print("  in {}\n", file.empty() ? "(not found)" : file);
    const std::vector<std::string> defaults = Defaults(type);
    for (size_t i = 0; i < members.fields.size(); ++i) {
        const FieldInfo& field = members.fields[i];
        for (const TypeInfo* inner = field.type; inner; inner = inner->element) {
            if (inner->enumTable) enums.insert(inner->enumTable);
        }
        fmt::print("  {}{} {}{}\n", field.isSerialised ? "" : "state ", TypeText(*field.type), field.name,
                   defaults[i].empty() ? "" : " = " + defaults[i]);
    }
    for (const PropertyInfo& property : members.properties) {
        fmt::print("  property {} {}{}\n", TypeText(*property.type), property.name, property.set ? "" : " (read-only)");
    }
    for (const MethodInfo& method : members.methods) {
        fmt::print("  method {}({})\n", method.name, method.argument ? TypeText(*method.argument) : "");
    }
}

void PrintEnum(const EnumTable& table) {
    std::string entries;
    for (const auto& [name, value] : table.Entries()) entries += fmt::format(" {}={}", name, value);
    fmt::print("enum {}:{}\n", table.Name(), entries);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Prints the game's registered classes and the enumerations that their fields use.",
                         "reference");
    std::vector<std::string> names;
    commandLine.add_option("class", names, "Print only these classes (and their enumerations)")->type_name("NAME");
    CLI11_PARSE(commandLine, argc, argv);

    Options options = GameOptions();
    options.dataFolder = std::filesystem::temp_directory_path() / fmt::format("reference-{}", getpid());
    std::filesystem::create_directories(options.dataFolder);
    int exitCode = 0;
    {
        Engine engine(options, RegisterGame);
        const Definitions definitions;
        std::set<const EnumTable*> enums;
        for (const std::string& name : names) {
            if (!FindClass(name)) {
                fmt::print(stderr, "No registered class is named {}\n", name);
                exitCode = 1;
            }
        }
        for (const TypeInfo* type : Registry::Classes()) {
            if (names.empty() || std::ranges::count(names, type->Name()) > 0) PrintClass(*type, definitions, enums);
        }
        std::vector<const EnumTable*> sorted(enums.begin(), enums.end());
        std::ranges::sort(sorted, {}, &EnumTable::Name);
        for (const EnumTable* table : sorted) PrintEnum(*table);
    }
    std::filesystem::remove_all(options.dataFolder);
    return exitCode;
}
