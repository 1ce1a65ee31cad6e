/*
 * Loads the shipped resources through the engine and fails with the file or place in the data when
 * one is refused or names something that does not exist. The root members of a JSON file sort it:
 * "class" marks an asset, while "components", "children" or "template" mark an object template.
 * The blueprint tests read what BlueprintManager holds, and reach components through InTemplates,
 * which loads what TemplateFiles lists.
 */
#include "app/DataTest.h"

#include <set>

#include "core/blueprints/BlueprintFile.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/blueprints/DataBlueprintBehaviour.h"
#include "core/defines/GlobalDefines.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/pools/PooledObjects.h"
#include "core/reflection/ReflectionExtensions.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

using namespace DataBlueprints;
using namespace engine;
using GameDefines::GlobalDefines;
using testing::IsEmpty;

namespace {

bool IsJson(const ResourceFile& file) { return file.path.extension() == ".json"; }

bool IsMedia(const ResourceFile& file) {
    return std::set<std::string>{".glb", ".glsl", ".mixer", ".ogg", ".png", ".ttf", ".wav"}.contains(
        file.path.extension());
}

/// The types that the blueprint-filled classes give to a member of that name.
std::vector<const TypeInfo*> FilledMemberTypes(const std::string& memberName) {
    // A property names a member but not its class, so types are gathered from each class derived
    // from DataBlueprintBehaviour. A type may appear more than once, and the list is empty when no
    // such class has the member.
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* type : Registry::Classes()) {
        if (!type->DerivesFrom(TypeOf<DataBlueprintBehaviour>())) continue;
        if (const TypeInfo* member = Extensions::GetFieldOrPropertyType(*type, memberName)) types.push_back(member);
    }
    return types;
}

}  // namespace

// Tests a node before its children. The result points into the given tree, which must outlive it;
// null means that nothing matched.
const DataNode* DataTest::FindNode(const DataNode& node, const std::function<bool(const DataNode&)>& isIt) {
    if (isIt(node)) return &node;
    if (!node.IsArray() && !node.IsObject()) return nullptr;
    for (const DataNode& child : node.IsArray() ? node.Items() : node.Members()) {
        if (const DataNode* found = FindNode(child, isIt)) return found;
    }
    return nullptr;
}

std::vector<ResourceFile> DataTest::TemplateFiles() {
    std::vector<ResourceFile> files = Resources::List("");
    // Flow charts, texts and the like are plain documents, which have none of an object's members.
    std::erase_if(files, [](const ResourceFile& file) {
        // Comes first so that pictures and sounds are not parsed as JSON.
        if (!IsJson(file)) return true;
        const DataNode node = file.ReadJson();
        // A "class" rules a file out whatever else it holds; without one, a single member of the
        // three is enough to keep it.
        return node.Find("class") || !(node.Find("components") || node.Find("children") || node.Find("template"));
    });
    return files;
}

TEST_F(DataTest, HasNoMistakeThatStartUpRefuses) { EXPECT_THAT(FindDataProblems(), IsEmpty()); }

TEST_F(DataTest, EveryTemplateLoads) {
    for (const ResourceFile& file : TemplateFiles())
        EXPECT_TRUE(Resources::Load<SceneObject>(file.name)) << FileName(file);
}

TEST_F(DataTest, EveryAssetLoads) {
    for (const ResourceFile& file : Resources::List("")) {
        const bool isAsset = IsJson(file) ? file.ReadJson().Find("class") != nullptr : IsMedia(file);
        if (!isAsset) continue;
        // Asked for as anything at all, an image is also tried as a cube map. Its pixels are decoded only when wanted.
        if (file.path.extension() == ".png") {
            const Ref<Texture> image = Resources::Load<Texture>(file.name);
            // Asking for the pixels makes decoding part of the check, beyond the load itself.
            EXPECT_TRUE(image && !image->Pixels().empty()) << FileName(file);
            if (image) image->Trim();
        } else {
            EXPECT_TRUE(Resources::Load<Object>(file.name)) << FileName(file);
        }
    }
}

TEST_F(DataTest, EverySceneLoads) {
    EXPECT_TRUE(Scenes::Exists(FirstSceneName));
    for (const std::string& scene : Scenes::BuiltIn())
        EXPECT_TRUE(Scenes::Check(scene)) << "scenes/" << scene << ".json";
}

TEST_F(DataTest, BlueprintsNameOnlyWhatExists) {
    EXPECT_THAT(FindBlueprintProblems(BlueprintManager::_pBlueprintsReadOnly()), IsEmpty());
    EXPECT_EQ(TakeWarnings("couldn't be found"), 0);

    for (const DataBlueprint& blueprint : BlueprintManager::_pBlueprintsReadOnly()) {
        const DataBlueprintProperty* pool = blueprint.GetProperty(GlobalDefines::BPPARAM_POOL_NAME, false);
        // No property, no values and an empty first value all mean that no pool is named. The
        // order matters: _valuesString[0] may be read only once the list is known to hold
        // something.
        if (!pool || pool->_valuesString.empty() || pool->_valuesString[0].empty()) continue;
        EXPECT_TRUE(TryParseEnum<ePooledObjects>(pool->_valuesString[0], true))
            << pool->_place << ": no pool is called " << pool->_valuesString[0];
    }
    for (const auto& [component, file] : InTemplates<DataBlueprintBehaviour>()) {
        const std::string& name = component->_pBlueprintName();
        EXPECT_TRUE(name.empty() || component->_pBlueprint())
            << PlaceOf(file, "_blueprintName", name) << ": " << Extensions::GetFullName(component)
            << " names no blueprint: there is no " << name;
    }
}

TEST_F(DataTest, BlueprintPropertiesHaveTheTypesOfTheMembersTheyFill) {
    for (const DataBlueprint& blueprint : BlueprintManager::_pBlueprintsReadOnly()) {
        for (const DataBlueprintProperty& property : blueprint._pPropertiesReadOnly()) {
            const auto types = FilledMemberTypes(property._objectMemberName);
            const auto fits = [&](const TypeInfo* type) { return property.DoesMatchSystemType(*type); };
            // One matching class is enough, so a member that is a number in one class and text in
            // another accepts either. A member found in no class passes, which also means that
            // types[0] is read only when it exists.
            EXPECT_TRUE(types.empty() || std::ranges::any_of(types, fits))
                << property._place << ": " << property._name << " cannot fill a " << types[0]->Name();
        }
    }
}
