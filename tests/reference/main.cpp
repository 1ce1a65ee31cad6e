// Prints every class that the game registers, and the bases they share, from the registry itself, so that the
// reference cannot go stale: its base, the file that defines it, its fields with their types and defaults, its methods,
// the same of each base under the base's name, and the enumerations that the fields use.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <regex>
#include <set>

#include "app/GameOptions.h"
#include "app/RegisterGame.h"
#include "engine/Engine.h"
#include "engine/reflection/DataLimits.h"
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
        // A template is defined under its name without the arguments.
        const std::string name = type.Name().substr(0, type.Name().find('<'));
        const auto found = _files.find(name);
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

/// A default-made instance's value of each field of `owner`, one of its classes, where `type` can be made.
std::vector<std::string> Defaults(const TypeInfo& type, const TypeInfo& owner) {
    std::vector<std::string> defaults;
    const Value made = Value::Create(type);
    for (const FieldInfo& field : owner.Described().fields) {
        const Value value = made ? made.Field(field) : Value();
        defaults.push_back(!value                                 ? ""
                           : field.type->kind == TypeKind::String ? fmt::format("\"{}\"", value.ToString())
                                                                  : value.ToString());
    }
    return defaults;
}

/// The fields, properties and methods that `owner` declares, with the defaults of a `type`.
void PrintMembers(const TypeInfo& type, const TypeInfo& owner, const std::string& indent,
                  std::set<const EnumTable*>& enums) {
    const TypeInfo::Members& members = owner.Described();
    const std::vector<std::string> defaults = Defaults(type, owner);
    for (size_t i = 0; i < members.fields.size(); ++i) {
        const FieldInfo& field = members.fields[i];
        for (const TypeInfo* inner = field.type; inner; inner = inner->element) {
            if (inner->enumTable) enums.insert(inner->enumTable);
        }
        std::string limit = RangeText(field.least, field.most, field.isAbove);
        if (!field.why.empty()) limit += ": " + field.why;
        if (!field.names.empty()) limit = "names a " + field.names;
        fmt::print("{}{}{} {}{}{}\n", indent, field.isSerialised ? "" : "state ", TypeText(*field.type), field.name,
                   defaults[i].empty() ? "" : " = " + defaults[i], limit.empty() ? "" : " (" + limit + ")");
    }
    for (const PropertyInfo& property : members.properties) {
        fmt::print("{}property {} {}{}\n", indent, TypeText(*property.type), property.name,
                   property.set ? "" : " (read-only)");
    }
    for (const MethodInfo& method : members.methods) {
        fmt::print("{}method {}({})\n", indent, method.name, method.argument ? TypeText(*method.argument) : "");
    }
}

bool HasMembers(const TypeInfo& type) {
    const TypeInfo::Members& members = type.Described();
    return !members.fields.empty() || !members.properties.empty() || !members.methods.empty();
}

/// Its own members, then those of each base that it inherits, under the base's name.
void PrintClass(const TypeInfo& type, bool isRegistered, const Definitions& definitions,
                std::set<const EnumTable*>& enums) {
    const TypeInfo* base = type.Base();
    fmt::print("class {}{}{}\n", type.Name(), base ? " : " + base->Name() : "", isRegistered ? "" : " (a base only)");
    const std::string file = definitions.FileOf(type);
    fmt::print("  in {}\n", file.empty() ? "(not found)" : file);
    PrintMembers(type, type, "  ", enums);
    for (; base; base = base->Base()) {
        if (!HasMembers(*base)) continue;
        fmt::print("  from {}:\n", base->Name());
        PrintMembers(type, *base, "    ", enums);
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
        // The registered classes, then the bases that only they name, such as AMission.
        const std::vector<const TypeInfo*> registered = Registry::Classes();
        std::vector<const TypeInfo*> classes = registered;
        for (const TypeInfo* type : registered) {
            for (const TypeInfo* base = type->Base(); base; base = base->Base()) {
                if (std::ranges::count(classes, base) == 0) classes.push_back(base);
            }
        }
        for (const std::string& name : names) {
            if (std::ranges::none_of(classes, [&](const TypeInfo* type) { return type->Name() == name; })) {
                fmt::print(stderr, "No class that data can name, nor a base of one, is named {}\n", name);
                exitCode = 1;
            }
        }
        for (size_t i = 0; i < classes.size(); ++i) {
            if (names.empty() || std::ranges::count(names, classes[i]->Name()) > 0)
                PrintClass(*classes[i], i < registered.size(), definitions, enums);
        }
        std::vector<const EnumTable*> sorted(enums.begin(), enums.end());
        std::ranges::sort(sorted, {}, &EnumTable::Name);
        for (const EnumTable* table : sorted) PrintEnum(*table);
    }
    std::filesystem::remove_all(options.dataFolder);
    return exitCode;
}
