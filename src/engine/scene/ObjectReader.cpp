/*
 * Turns parsed data into a tree of objects in two passes. Build first makes everything, copying
 * the templates a node names and then applying the node's own changes, while each component is
 * queued with the data meant for it. ReadFields fills the components afterwards. For as long as a
 * reader lives its root is listed in the shared Unfinished, which is how templates that contain
 * each other are noticed.
 */
#include "engine/scene/ObjectReader.h"

#include <charconv>
#include <list>

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/reflection/DataReader.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

/// The templates being read, which may be referred to but not yet copied.
struct Unfinished {
    std::vector<Ref<SceneObject>> roots;
};

/// Makes every object and component first and reads the fields afterwards, so that references may point anywhere.
class ObjectReader {
public:
    explicit ObjectReader(Ref<SceneObject> root) : _root(root) { Global<Unfinished>().roots.push_back(root); }
    // Also runs when reading throws, so a refused file does not stay listed. Readers nest, so the
    // last entry is this one's.
    ~ObjectReader() { Global<Unfinished>().roots.pop_back(); }

    void AddChildren(SceneObject& parent, const DataNode& list) {
        for (const DataNode& node : list.Items()) Build(*SceneObject::Create("Object", &parent), node);
    }

    /// A model, if given, takes the place of the one at the bottom of the object's chain of templates.
    void Build(SceneObject& object, const DataNode& node, const DataNode* model = nullptr) {
        if (!model) model = node.Find("model");
        if (model && _root != &object) model->Fail("only the root of a template can change its model");
        if (const DataNode* name = model ? &node.At("template") : node.Find("template")) {
            const Ref<SceneObject> source = LoadSource(*name);
            // A new model has to reach the bottom of the chain, so template files on the way are
            // read again rather than copied. Say A is based on B, B on the model C, and A asks for
            // D: B's file is re-read with D, C has no .json file, so D is copied in its place, and
            // B's changes and then A's go on top.
            if (const auto file = model ? Resources::FindFile(name->AsString(), ".json") : std::nullopt) {
                Build(object, _rereadFiles.emplace_back(file->ReadJson()), model);
            } else {
                Global<Lifecycle>().CopyInto(object, model ? *LoadSource(*model) : *source);
            }
            // The root keeps the name it was given; others take their template's name, which the
            // node may still change.
            if (_root != &object) object.SetName(source->Name());
        }
        Change(object, node);
    }

    void ReadFields() {
        // A component removed by a later entry reads as null and is skipped. Entries run in the
        // order they were queued, so the outer file's values overwrite those of a re-read
        // template.
        for (const auto& [component, node] : _unread) {
            if (component) DataReader(component->Owner(), _root).ReadMembers(Value::OfObject(component), *node);
        }
    }

private:
    static Ref<SceneObject> LoadSource(const DataNode& name) {
        const Ref<SceneObject> source = Resources::Load<SceneObject>(name.AsString());
        if (!source) name.Fail("there is no usable template named \"" + name.AsString() + "\"");
        if (std::ranges::count(Global<Unfinished>().roots, source)) name.Fail("templates contain each other");
        return source;
    }

    void Change(SceneObject& object, const DataNode& node) {
        // SetLayer would only log a bad number and keep the old layer, whereas here the whole file
        // is refused.
        if (const DataNode* layer = node.Find("layer"); layer && (layer->AsInt() < 0 || layer->AsInt() > 31)) {
            layer->Fail("a layer is 0 to 31");
        }
        DataReader().ReadMembers(Value::View(object), node,
                                 {"template", "model", "components", "overrides", "children"});
        if (const DataNode* components = node.Find("components")) {
            for (const DataNode& entry : components->Members()) ChangeComponent(object, entry);
        }
        // Overrides come before this node's own children are added, so a path finds only what was
        // there already, such as the template's objects.
        if (const DataNode* overrides = node.Find("overrides")) {
            for (const DataNode& entry : overrides->Members()) Override(object, entry);
        }
        if (const DataNode* children = node.Find("children")) AddChildren(object, *children);
    }

    void Override(SceneObject& object, const DataNode& entry) {
        const std::string_view path = entry.Key();
        // "#Hand" finds the name at any depth, while "Arm/Hand" goes down step by step.
        const Ref<SceneObject> target =
            path.starts_with('#') ? object.FindDescendant(path.substr(1)) : object.FindChild(path);
        if (!target) entry.Fail(fmt::format("{} has no \"{}\" to override", object.Name(), path));
        if (entry.Find("template")) entry.Fail("an override cannot have a template");
        entry.IsNull() ? DestroyNow(target) : Change(*target, entry);
    }

    void ChangeComponent(SceneObject& object, const DataNode& entry) {
        const std::string& key = entry.Key();
        const size_t mark = key.find('#');
        const TypeInfo* type = FindClass(std::string_view(key).substr(0, mark));
        if (!type) entry.Fail("unknown class \"" + key.substr(0, mark) + "\"");

        int ordinal = mark == key.npos;  // stays 0 for a label
        if (mark != key.npos) std::from_chars(key.data() + mark + 1, key.data() + key.size(), ordinal);
        Ref<Component> component;
        // The ordinal counts down over components of exactly this class. "Body" starts at 1 and
        // picks the first, "Body#2" the second. A label such as "Body#left" starts at 0, never
        // reaches 0 again, and so always adds a new component.
        for (Component* existing : object.RawComponents()) {
            if (existing->Class() == type && --ordinal == 0) component = existing;
        }

        if (entry.IsNull()) {
            if (!component) entry.Fail("there is no " + key + " to remove");
            return DestroyNow(component);
        }
        if (!component) component = object.AddComponent(*type);
        if (!component) entry.Fail(type->Name() + " is not a component that can be made");
        _unread.emplace_back(component, &entry);
    }

    Ref<SceneObject> _root;
    // A list, since adding a file must not move the nodes of earlier ones.
    std::list<DataNode> _rereadFiles;  // _unread points into them
    std::vector<std::pair<Ref<Component>, const DataNode*>> _unread;
};

}  // namespace

void ReadTemplate(Ref<SceneObject> root, const DataNode& file) {
    ObjectReader reader(root);
    reader.Build(*root, file);
    reader.ReadFields();
}

void ReadScene(Ref<SceneObject> root, const DataNode& file) {
    file.AllowOnly({"objects"});
    ObjectReader reader(root);
    // The root itself is not built here, so no object of a scene can pass Build's check for
    // changing a model.
    reader.AddChildren(*root, file.At("objects"));
    reader.ReadFields();
}

}  // namespace engine
