/*
 * Loads the game's data through the engine's loader, collects the errors that it logs, and adds
 * checks that span files, such as names that must be unique. FindDataProblems drives this: it
 * loads the files, gathers which component classes each blueprint fills, runs the remaining
 * checks, then drops repeats and follow-on messages. Separately, ConnectDataChecks has a load hook
 * add finders of names, and those for texts share the table kept in Global<Known>() with
 * CheckTexts. Places with a line come from ReadData, which reads a file as DataNode values.
 */
#include "app/DataCheck.h"

#include <map>

#include "core/blueprints/BlueprintFile.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/blueprints/DataBlueprintBehaviour.h"
#include "core/defines/GlobalDefines.h"
#include "core/json/JsonExtensions.h"
#include "core/pools/PrefabPool.h"
#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflection/DataLimits.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Scenes.h"
#include "flow/FlowFacade.h"
#include "presentation/sound/SoundFacade.h"
#include "ride/encounters/ControllerArea.h"
#include "ui/localisation/LocalisationFacade.h"

using namespace engine;
using DataBlueprints::DataBlueprintBehaviour;

namespace {

constexpr const char* TEXTS = "localisation";

/// A name that must be unique, and where it is written.
struct Entry {
    std::string name;
    std::string place;
};

using Texts = std::vector<std::pair<std::string, JsonPtr>>;

/// What is read once for each run of checks.
struct Known {
    // Empty until AllTexts has found and read the table. While the file is not found it stays
    // empty, so the next call looks again.
    std::optional<Texts> texts;
    // Filled together with texts, so call AllTexts before reading it.
    std::string firstLanguage;
};

/// As the game reads them.
const Texts* AllTexts() {
    Known& known = Global<Known>();
    // The pointer leads into the shared Known, so callers borrow the table and must not keep it
    // beyond that state.
    if (known.texts) return &*known.texts;
    const auto file = Resources::FindFile(TEXTS, ".json");
    if (!file) return nullptr;
    const JsonPtr table = Extensions::LoadJson(file->ReadAll(), file->name + ".json");
    known.texts = LocalisationFacade::TextsOf(table);
    known.firstLanguage = LocalisationFacade::FirstLanguageCodeOf(table);
    return &*known.texts;
}

std::optional<std::vector<std::string>> TextKeys() {
    // Here and in the finders below, no value means that the source was not found, while an empty
    // list means that it was read and holds no such name.
    const Texts* texts = AllTexts();
    if (!texts) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [key, text] : *texts) keys.push_back(key);
    return keys;
}

/// The middle parts of the text keys "<prefix><name><suffix>", such as the missions' ids.
std::optional<std::vector<std::string>> TextsBetween(std::string_view prefix, std::string_view suffix) {
    const auto keys = TextKeys();
    if (!keys) return std::nullopt;
    std::vector<std::string> names;
    for (const std::string& key : *keys) {
        // The strict comparison leaves at least one character for the middle and keeps prefix and
        // suffix from overlapping. "Module.Tailwind.Name" has 20 characters, 7 of prefix and 5 of
        // suffix, which leaves the 8 of "Tailwind". The middle may hold dots itself: with
        // "Missions." and no suffix, "Missions.Rookie.Title" gives "Rookie.Title".
        if (key.size() > prefix.size() + suffix.size() && key.starts_with(prefix) && key.ends_with(suffix))
            names.push_back(key.substr(prefix.size(), key.size() - prefix.size() - suffix.size()));
    }
    return names;
}

/// The cards' ids that have both texts, a name and a description.
std::optional<std::vector<std::string>> CardTexts() {
    auto names = TextsBetween("Module.", ".Name");
    const auto described = TextsBetween("Module.", ".Description");
    if (!names || !described) return std::nullopt;
    // Starts from the ids with a name and drops those without a description, so a card with only
    // one of the two texts counts as having none.
    std::erase_if(*names, [&](const std::string& id) { return std::ranges::count(*described, id) == 0; });
    return names;
}

std::optional<std::vector<std::string>> SoundGroups() {
    // The file is looked up first, so that its absence gives no value here instead of a load of
    // something that is not there.
    const auto root = Resources::FindFile("boot/Sound", ".json") ? Resources::Load<SceneObject>("boot/Sound") : nullptr;
    const auto facade = root ? root->GetComponentInChildren<SoundFacade>(Inactive::Include) : nullptr;
    if (!facade) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& group : facade->soundEffectGroups) names.push_back(group.soundGroupName);
    return names;
}

std::optional<std::vector<std::string>> BlueprintNames() {
    if (!Resources::FindFile("BlueprintManager", ".json")) return std::nullopt;
    std::vector<std::string> names;
    // The names come from the manager's loaded blueprints, not from a listing of the folder, so a
    // file that gave no blueprint adds no name.
    for (const auto& blueprint : DataBlueprints::BlueprintManager::_pBlueprintsReadOnly())
        names.push_back(blueprint._pName());
    return names;
}

std::optional<std::vector<std::string>> ClassNames() {
    std::vector<std::string> names;
    for (const TypeInfo* type : Registry::Classes()) names.push_back(type->Name());
    return names;
}

// Hands over the finders without calling them; each goes with the words that tell where such a
// name is written. The lambdas are there because TextsBetween needs its prefix and suffix, while a
// finder takes no arguments.
void AddNameKinds() {
    NameKinds::Add("text", {TextKeys, "localisation.json, nested by the parts of its key"});
    NameKinds::Add("mission text",
                   {[] { return TextsBetween("Missions.", ""); }, "localisation.json at Missions.<_localId>"});
    NameKinds::Add("achievement text",
                   {[] { return TextsBetween("Achievements.", ""); }, "localisation.json at Achievements.<_localId>"});
    NameKinds::Add("card text", {CardTexts, "localisation.json at Module.<_id>.Name and Module.<_id>.Description"});
    NameKinds::Add("sound group", {SoundGroups, "soundEffectGroups of boot/Sound.json"});
    NameKinds::Add("blueprint", {BlueprintNames, "data/blueprints/, as a file named after it"});
    NameKinds::Add("class", {ClassNames, "the registry (build/reference lists the classes)"});
}

/// The first member of that name, depth first.
const DataNode* FindMember(const DataNode& node, std::string_view key) {
    // The node itself is tested before its children, and each child is searched to the bottom
    // before the next one. A match deep inside an early member therefore wins over a shallower one
    // that comes later.
    if (node.Key() == key) return &node;
    if (!node.IsArray() && !node.IsObject()) return nullptr;
    for (const DataNode& child : node.IsArray() ? node.Items() : node.Members()) {
        if (const DataNode* found = FindMember(child, key)) return found;
    }
    return nullptr;
}

/// Every text that a member of that name gives, alone or in an array, anywhere in the file.
std::vector<Entry> ValuesOf(const std::string& file, std::string_view key) {
    std::vector<Entry> found;
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(const DataNode&)> visit = [&](const DataNode& node) {
        if (node.Key() == key && node.IsString()) found.push_back({node.AsString(), node.Place()});
        // Only the strings directly in the array count here, each with its own place, so a list
        // over several lines gives the line of each item. Objects and arrays inside it are still
        // searched by the visit of children below.
        if (node.Key() == key && node.IsArray()) {
            for (const DataNode& item : node.Items()) {
                if (item.IsString()) found.push_back({item.AsString(), item.Place()});
            }
        }
        if (node.IsArray() || node.IsObject()) {
            for (const DataNode& child : node.IsArray() ? node.Items() : node.Members()) visit(child);
        }
    };
    // A file that is missing or is not JSON reads as a null node, so the result is empty and no
    // uniqueness problem comes of it.
    visit(ReadData(file));
    return found;
}

/// One column of each row of a list written as rows, such as the ids of the bike catalogue.
std::vector<Entry> RowsOf(const std::string& file, std::string_view key, size_t column) {
    std::vector<Entry> found;
    // Kept in a local because the pointer that FindMember returns leads into this tree.
    const DataNode root = ReadData(file);
    const DataNode* rows = FindMember(root, key);
    if (!rows || !rows->IsArray()) return found;
    for (const DataNode& row : rows->Items()) {
        // Columns count from 0, so a row with one cell has column 0 but is passed over for column
        // 1. Rows of another shape are skipped without a message.
        if (!row.IsArray() || row.Items().size() <= column) continue;
        const DataNode& cell = row.Items()[column];
        if (cell.IsString()) found.push_back({cell.AsString(), cell.Place()});
    }
    return found;
}

// Joins the entries of all JSON files in the folder into one list, which is what lets CheckUnique
// find the same name in two different files.
std::vector<Entry> InFolder(std::string_view folder, std::string_view key) {
    std::vector<Entry> found;
    for (const ResourceFile& file : Resources::List(folder)) {
        if (file.path.extension() != ".json") continue;
        for (Entry& entry : ValuesOf(file.name + ".json", key)) found.push_back(std::move(entry));
    }
    return found;
}

void CheckUnique(const std::vector<Entry>& entries, const std::string& what, const std::string& hint,
                 std::vector<std::string>& problems) {
    std::map<std::string, std::string> first;
    for (const Entry& entry : entries) {
        if (entry.name.empty()) continue;  // none
        const auto [earlier, isNew] = first.emplace(entry.name, entry.place);
        if (!isNew) {
            problems.push_back(
                fmt::format("{}: {} \"{}\" is also at {}: {}", entry.place, what, entry.name, earlier->second, hint));
        }
    }
}

/// Names that play finds by themselves, so that a second one would be passed over or take the first one's place.
void CheckUniqueNames(std::vector<std::string>& problems) {
    CheckUnique(InFolder("cards", "_id"), "the card id",
                "give each card an _id of its own, and its texts at Module.<_id> in localisation.json", problems);
    // The catalogue and the templates are checked in separate calls, because a bike's id is meant
    // to be in both; put into one list, each proper pair would be told as a duplicate.
    CheckUnique(RowsOf("BikeDataDefinitions.json", "_bikes", 0), "the bike id",
                "give each bike an id of its own, the same as its template's _bikeId", problems);
    // The same rows as above, but their second cell.
    CheckUnique(RowsOf("BikeDataDefinitions.json", "_bikes", 1), "the bike type",
                "give each bike a value of ePlayerVehicleType of its own, the same as its template's _vehicleType",
                problems);
    CheckUnique(InFolder("bikes/player", "_bikeId"), "the bike id", "give each bike template a _bikeId of its own",
                problems);
    CheckUnique(InFolder("missions", "name"), "the mission",
                "a mission's name is its key in the saved game: give each one a name of its own", problems);
    CheckUnique(InFolder("achievements", "name"), "the achievement",
                "a step's name is its key in the saved game: give each one a name of its own", problems);
    CheckUnique(ValuesOf("boot/Progression.json", "_chains"), "the chain", "list each chain once in _chains", problems);
    CheckUnique(RowsOf("boot/Sound.json", "soundEffectGroups", 0), "the sound group",
                "give each group of soundEffectGroups a name of its own", problems);
    CheckUnique(ValuesOf("boot/Sound.json", "musicGroupName"), "the music group",
                "give each group of music a name of its own", problems);
    CheckUnique(ValuesOf("pools/Pools.json", "template"), "the pool", "list each pool once", problems);
    CheckUnique(ValuesOf("ride/Showroom.json", "_bikes"), "the parked bike",
                "a bike's place in _bikes is its index: list each once", problems);
    CheckUnique(ValuesOf("boot/Screens.json", "screenBase"), "the screen", "list each screen once in screensToLoad",
                problems);
}

/// As the table nests it.
std::string PlaceOfText(const DataNode& table, const std::string& key) {
    // Walks one level for each part of the key: "Credits.Title" goes from localisation to Credits
    // to Title. Once a part is missing the node stays null for the rest, and the answer is the
    // file alone.
    const DataNode* node = table.Find("localisation");
    for (const std::string& part : Split(key, '.')) node = node ? node->Find(part) : nullptr;
    return node ? node->Place() : table.File();
}

/// A text that the first language lacks reads INVALID in it, and in every language that lacks it too.
void CheckTexts(std::vector<std::string>& problems) {
    // This call comes first because it also fills firstLanguage, which the next line refers to.
    const Texts* texts = AllTexts();
    const std::string& code = Global<Known>().firstLanguage;
    if (!texts || code.empty()) return;  // which the table's own check tells
    // The table is read once more as a DataNode, whose values know their lines; the texts from
    // AllTexts serve for the test itself.
    const DataNode table = ReadData(std::string(TEXTS) + ".json");
    for (const auto& [key, text] : *texts) {
        if (Extensions::TryGet(text, code, JsonType::String)) continue;
        problems.push_back(fmt::format("{}: the text {} has none in \"{}\", the first language: add it, or it reads {}",
                                       PlaceOfText(table, key), key, code, LocalisationFacade::INVALID_STRING));
    }
}

/// The text between the marker and the next quote.
std::optional<std::string> QuotedAfter(const std::string& text, std::string_view marker) {
    const size_t start = text.find(marker);
    if (start == std::string::npos) return std::nullopt;
    // The markers used here end with the opening quote, so the name starts right after them. If no
    // closing quote follows, the length exceeds what is left and substr gives the text up to its
    // end.
    const size_t from = start + marker.size();
    return text.substr(from, text.find('"', from) - from);
}

/// The blueprint-filled components of the object itself, which the blueprint that the object is given fills.
std::set<const TypeInfo*> FilledBy(const SceneObject& object) {
    std::set<const TypeInfo*> classes;
    // Looks at this object only and not at its children, unlike AddFills.
    for (const Ref<DataBlueprintBehaviour>& filled : object.GetComponents<DataBlueprintBehaviour>())
        classes.insert(filled->Class());
    return classes;
}

/// A template's components that name their blueprint fill it.
void AddFills(SceneObject& object, DataBlueprints::Fills& fills) {
    for (const Ref<DataBlueprintBehaviour>& filled :
         object.GetComponentsInChildren<DataBlueprintBehaviour>(Inactive::Include)) {
        // A component without a blueprint name is left out here; if a pool makes copies of its
        // object, AddPoolFills counts it under the blueprint that names the pool.
        if (!filled->_pBlueprintName().empty()) fills[filled->_pBlueprintName()].insert(filled->Class());
    }
}

/// A blueprint that names a pool fills the copies that the pool makes, as a spawner gives it to them.
void AddPoolFills(DataBlueprints::Fills& fills) {
    const auto pools =
        Resources::FindFile("pools/Pools", ".json") ? Resources::Load<SceneObject>("pools/Pools") : nullptr;
    if (!pools) return;
    for (const DataBlueprints::DataBlueprint& blueprint : DataBlueprints::BlueprintManager::_pBlueprintsReadOnly()) {
        std::string name;
        // Only blueprints with this parameter matter here. A pool name without a matching child,
        // or a child without a PrefabPool, adds nothing and is not reported from this function.
        if (!blueprint.TryGetString(GameDefines::GlobalDefines::BPPARAM_POOL_NAME, name)) continue;
        const auto pool = pools->FindChild(name);
        const auto prefabs = pool ? pool->GetComponent<PrefabPool>() : nullptr;
        if (!prefabs) continue;
        for (const PrefabPool::PrefabInfo& prefab : prefabs->_prefabs) {
            // Merging keeps the classes already noted for that blueprint, so one blueprint can be
            // filled into templates and several prefabs, and its set is the union of them all.
            if (prefab._prefab) fills[blueprint._pName()].merge(FilledBy(*prefab._prefab));
        }
    }
}

// Recognises a template by its shape. Plain data, such as a table with none of these members, is
// neither a template nor an asset, so FindDataProblems only checks that it can be read.
bool IsTemplate(const DataNode& root) {
    return root.IsObject() && !root.Find("class") &&
           (root.Find("components") || root.Find("children") || root.Find("template"));
}

}  // namespace

// The finders are added when the hook runs, not during registration.
void ConnectDataChecks(Registry& registry) { registry.AddHook(LoadHook::CodeLoaded, AddNameKinds); }

DataNode ReadData(const std::string& file) {
    std::filesystem::path name = file;
    // Taken before the next line, where replace_extension changes name itself.
    // "missions/Rookie.json" becomes the name "missions/Rookie" and the extension ".json", the two
    // parts that FindFile takes.
    const std::string extension = name.extension().string();
    const std::optional<ResourceFile> found = Resources::FindFile(name.replace_extension().string(), extension);
    try {
        return found ? found->ReadJson() : DataNode();
    } catch (const DataError&) {
        return {};  // which the loader reports
    }
}

std::string PlaceOfText(const std::string& key) { return PlaceOfText(ReadData(std::string(TEXTS) + ".json"), key); }

std::string PlaceOf(const std::string& file, std::string_view key, std::string_view value) {
    const DataNode root = ReadData(file);
    const auto isIt = [&](const DataNode& node) { return node.IsString() && node.AsString() == value; };
    const std::function<const DataNode*(const DataNode&)> find = [&](const DataNode& node) -> const DataNode* {
        // For a list the array itself is returned, not the item, so the end of the function has to
        // look for the item again.
        if (node.Key() == key && (isIt(node) || (node.IsArray() && std::ranges::any_of(node.Items(), isIt))))
            return &node;
        if (!node.IsArray() && !node.IsObject()) return nullptr;
        for (const DataNode& child : node.IsArray() ? node.Items() : node.Members()) {
            if (const DataNode* found = find(child)) return found;
        }
        return nullptr;
    };
    const DataNode* found = find(root);
    if (!found) return file;
    // The second search cannot miss, because find returns an array only when one of its items
    // matched.
    return found->IsArray() ? std::ranges::find_if(found->Items(), isIt)->Place() : found->Place();
}

std::vector<std::string> FindDataProblems() {
    std::vector<std::string> problems;
    // Each is told once, by the caller, and without what follows from it.
    const auto [printsProblems, printsInformation] = Log::Console();
    // Turns off the printing of problems but keeps the setting for information. Both old values
    // are put back at the end.
    Log::SetConsole(false, printsInformation);
    // Has to be in place before the first load, since the loader's complaints arrive as log
    // messages and not as results.
    const auto listener = Log::OnMessage().Add([&](const LogEntry& entry) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception) problems.push_back(entry.message);
    });
    DataBlueprints::Fills fills;

    for (const ResourceFile& file : Resources::List("")) {
        // Scenes are left to Scenes::Check further down.
        if (file.path.extension() != ".json" || file.name.starts_with("scenes/")) continue;
        DataNode root;
        try {
            root = file.ReadJson();
        } catch (const DataError& error) {
            // ReadJson throws instead of logging, so its message is added by hand. Going on to the
            // next file avoids asking the loader for one already known to be unreadable.
            problems.push_back(error.what());
            continue;
        }
        if (root.IsObject() && root.Find("class")) {
            // The asset itself is not used; it is loaded for the errors that the listener picks up
            // on the way.
            Resources::Load<Object>(file.name);
        } else if (IsTemplate(root)) {
            if (const auto object = Resources::Load<SceneObject>(file.name)) AddFills(*object, fills);
        }
    }
    // Must come before FindBlueprintProblems, which judges the blueprints by the complete fills
    // from templates and pools.
    AddPoolFills(fills);
    for (std::string& problem : FindBlueprintProblems(DataBlueprints::BlueprintManager::_pBlueprintsReadOnly(), fills))
        problems.push_back(std::move(problem));
    for (const std::string& scene : Scenes::BuiltIn()) Scenes::Check(scene);
    if (const auto flow = Resources::Load<SceneObject>("boot/Flow")) {
        if (const auto facade = flow->GetComponentInChildren<FlowFacade>(Inactive::Include)) facade->CheckCharts();
    }
    CheckUniqueNames(problems);
    CheckTexts(problems);
    for (std::string& problem : ControllerArea::FindStageProblems()) problems.push_back(std::move(problem));

    // The listener writes to the local list, so it must be gone before this function returns.
    Log::OnMessage().Remove(listener);
    Log::SetConsole(printsProblems, printsInformation);
    // What names a refused file is refused in turn: only the first of such a chain says what is wrong.
    const auto isFollowOn = [&](const std::string& problem) {
        // For a message with ' named "audio/Main:Music"' the file is audio/Main, and the message
        // is dropped if another one starts with "audio/Main.", such as "audio/Main.json:3: ...".
        // The added dot keeps a file like audio/Main2.json from matching.
        if (const auto name = QuotedAfter(problem, " named \"")) {
            // "audio/Main:Music" is a part of the file audio/Main.
            const std::string file = name->substr(0, name->find(':'));
            return std::ranges::any_of(problems,
                                       [&](const std::string& other) { return other.starts_with(file + "."); });
        }
        // A blueprint is named after its file, and one whose file is refused is missing to all that name it.
        auto blueprint = QuotedAfter(problem, " names the missing \"");
        // The second wording is tried only when the first is absent. With neither, the problem
        // stands on its own and is kept.
        if (!blueprint) blueprint = QuotedAfter(problem, "there is no blueprint \"");
        // The other message is cut at its first colon to get its file: "blueprints/Fast.json:2:
        // ..." gives blueprints/Fast.json, whose stem "Fast" is compared with the missing name.
        return blueprint && std::ranges::any_of(problems, [&](const std::string& other) {
                   const std::filesystem::path file = other.substr(0, other.find(':'));
                   return other.starts_with("blueprints/") && file.extension() == ".json" && file.stem() == *blueprint;
               });
    };
    std::vector<std::string> once;
    for (const std::string& problem : problems) {
        // Follow-ons are judged against the full list and not the shortened one, so it does not
        // matter which message came first. Equal messages are kept once, in the order of their
        // first appearance.
        if (!isFollowOn(problem) && std::ranges::find(once, problem) == once.end()) once.push_back(problem);
    }
    return once;
}
