/*
 * Fills reflected values in place from data nodes. Read switches on the kind of the target's type
 * and recurses into items, members and owned objects; a class may take over with its own reader
 * before its fields and properties are matched by key or, in an array, by position. References go
 * through Resolve, which makes an inline asset, walks the scene from _self or _root, or loads a
 * resource. Errors are reported by Fail on the node at fault, and the code after such a call
 * relies on it not returning.
 */
#include "engine/reflection/DataReader.h"

#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/reflection/DataLimits.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

const TypeInfo& ClassNamed(const DataNode& node, const TypeInfo* defaultClass) {
    // Without a default class the data has to name one. When name is null, type is the default and
    // not null, so the Fail on name is not reached.
    const DataNode* name = defaultClass ? node.Find("class") : &node.At("class");
    const TypeInfo* type = name ? FindClass(name->AsString()) : defaultClass;
    if (!type) name->Fail("unknown class \"" + name->AsString() + "\"");
    if (!type->create) node.Fail(type->Name() + " cannot be made: it is abstract or not registered");
    return *type;
}

void CollectFields(const TypeInfo& type, std::vector<const FieldInfo*>& fields) {
    // Base fields come first, which fixes the positions in an array row: with a and b in the base
    // and c in the class, [1, 2, 3] sets a, b, c.
    if (type.Base()) CollectFields(*type.Base(), fields);
    for (const FieldInfo& field : type.Described().fields) {
        if (field.isSerialised) fields.push_back(&field);
    }
}

Ref<SceneObject> FindNearest(Ref<SceneObject> from, std::string_view name) {
    for (; from; from = from->Parent()) {
        // Descendants win over the object itself, and each step up widens the search to the
        // parent's whole subtree.
        if (const Ref<SceneObject> found = from->FindDescendant(name)) return found;
        if (from->Name() == name) return from;
    }
    return nullptr;
}

/// Every name that a data file may give a member of that type.
std::vector<std::string> MemberNames(const TypeInfo& type) {
    std::vector<const FieldInfo*> fields;
    CollectFields(type, fields);
    std::vector<std::string> names;
    for (const FieldInfo* field : fields) names.push_back(field->name);
    for (const TypeInfo* level = &type; level; level = level->Base()) {
        for (const PropertyInfo& property : level->Described().properties) {
            if (property.set) names.push_back(property.name);
        }
    }
    return names;
}

/// Refuses a number outside the field's range, or a name that names nothing, in the node or any of its items.
void CheckLimits(const FieldInfo& field, const DataNode& node) {
    constexpr double unbounded = std::numeric_limits<double>::infinity();
    if (field.names.empty() && field.least == -unbounded && field.most == unbounded) return;
    if (node.IsArray()) {
        for (const DataNode& item : node.Items()) CheckLimits(field, item);
        return;
    }
    std::string problem;
    if (node.IsNumber())
        problem = CheckRange(field.name, node.AsDouble(), field.least, field.most, field.why, field.isAbove);
    if (node.IsString() && !field.names.empty()) {
        if (problem = NameKinds::Check(field.names, node.AsString()); !problem.empty())
            problem = field.name + ": " + problem;
    }
    if (!problem.empty()) node.Fail(problem);
}

const DataNode* FindText(const DataNode& node, std::string_view text) {
    if (node.IsString() && node.AsString() == text) return &node;
    if (!node.IsArray() && !node.IsObject()) return nullptr;
    for (const DataNode& child : node.IsArray() ? node.Items() : node.Members()) {
        if (const DataNode* found = FindText(child, text)) return found;
    }
    return nullptr;
}

/// Where the file of a part ("audio/Main:Music1") names it, if the file is JSON and does.
std::string PlaceOfPart(std::string_view name) {
    // For "audio/Main:Music1" this lists the folder "audio" and looks in "audio/Main" for the
    // value "Music1".
    const size_t colon = name.find(':');
    const std::string file(name.substr(0, colon));
    const size_t slash = file.rfind('/');
    for (const ResourceFile& each : Resources::List(slash == file.npos ? "" : file.substr(0, slash))) {
        if (each.name != file) continue;
        try {
            const DataNode root = each.ReadJson();
            // found points into root, so its place is taken while root is still alive.
            if (const DataNode* found = FindText(root, name.substr(colon + 1))) return found->Place();
        } catch (const DataError&) {
            // not JSON, such as a model
        }
    }
    return {};
}

/// "; did you mean ...?" with the resource whose name is nearest, among the files of its folder or the parts kept
/// from its file, and where a part is named; nothing when none is near.
std::string NearestResource(const std::string& name) {
    const size_t colon = name.find(':');
    std::vector<std::string> names;
    if (colon != name.npos) {
        names = Resources::KeptNames(name.substr(0, colon + 1));
    } else {
        const size_t slash = name.rfind('/');
        for (const ResourceFile& file : Resources::List(slash == name.npos ? "" : name.substr(0, slash)))
            names.push_back(file.name);
    }
    // The parts of a file are often alike ("Music1", "Music2"), and one of those equally near may be the one misspelt.
    std::vector<std::string> nearest;
    for (const std::string& each : NearestSpellings(name, names)) {
        const std::string place = colon == name.npos ? "" : PlaceOfPart(each);
        nearest.push_back(fmt::format("\"{}\"{}", each, place.empty() ? "" : " (" + place + ")"));
    }
    if (nearest.empty()) return {};
    const std::string last = nearest.back();
    nearest.pop_back();
    return fmt::format("; did you mean {}{}?", nearest.empty() ? "" : Join(nearest, ", ") + " or ", last);
}

std::string NotOneOf(const std::string& text, const EnumTable& names) {
    std::vector<std::string> values;
    for (const EnumTable::Entry& entry : names.Entries()) values.push_back(entry.name);
    return fmt::format("\"{}\" is not one of {} ({}){}", text, names.Name(), Join(values, ", "),
                       DidYouMean(text, values));
}

/// The object itself if it is of that type, else its first such component.
Ref<Object> PartOfType(Ref<SceneObject> object, const TypeInfo& type) {
    if (type.fromObject(object.Get())) return object;
    for (Component* component : object->RawComponents()) {
        if (type.fromObject(component)) return component;
    }
    return nullptr;
}

}  // namespace

void DataReader::Read(const Value& target, const DataNode& node) {
    const TypeInfo& type = *target.GetType();
    switch (type.kind) {
        case TypeKind::Bool: target.SetInteger(node.AsBool()); break;
        case TypeKind::Integer:
        case TypeKind::Enum: ReadInteger(target, node); break;
        case TypeKind::Real:
            if (auto* single = target.TryGet<float>()) *single = node.AsFloat();
            if (auto* wide = target.TryGet<double>()) *wide = node.AsDouble();
            break;
        case TypeKind::String: *target.TryGet<std::string>() = node.AsString(); break;
        // The new reader keeps the scene position but not _nodeInReader, so a class value read
        // from the very node that an outer class's reader is handling still gets its own reader.
        case TypeKind::Class: DataReader(_self, _root).ReadClass(target, node); break;
        case TypeKind::Reference: type.setTarget(target.Data(), Resolve(node, *type.element).Get()); break;
        case TypeKind::Array:
        case TypeKind::List:
            // Emptying the list first gives fresh items, so that members left out of the data do
            // not keep values from old ones.
            target.Resize(0);
            target.Resize(node.Items().size());
            for (size_t i = 0; i < target.Count(); ++i) Read(target.Item(i), node.Items()[i]);
            break;
        case TypeKind::Optional:
            target.Resize(node.IsNull() ? 0 : 1);
            if (!node.IsNull()) Read(target.Item(0), node);
            break;
        case TypeKind::Owned: ReadOwned(target, node); break;
    }
}

void DataReader::ReadInteger(const Value& target, const DataNode& node) {
    const EnumTable* names = target.GetType()->enumTable;
    // An enum takes its name or its number; an unknown name leaves number empty.
    const std::optional<int64_t> number = names && node.IsString() ? names->Parse(node.AsString()) : node.AsLong();
    if (!number) node.Fail(NotOneOf(node.AsString(), *names));
    target.SetInteger(*number);
    // Reading the value back shows whether it fitted: 300 put into an unsigned byte comes back as
    // 44 and is refused.
    if (target.AsInteger() != *number) node.Fail(fmt::format("{} is out of range", *number));
}

void DataReader::ReadClass(const Value& target, const DataNode& node) {
    if (!node.IsArray()) return ReadMembers(target, node);

    const TypeInfo& type = *target.GetType();
    if (const auto& read = type.Described().read; read && read(target.Data(), node, *this)) return;
    std::vector<const FieldInfo*> fields;
    CollectFields(type, fields);
    const auto& items = node.Items();
    if (items.size() > fields.size()) node.Fail(fmt::format("{} has only {} fields", type.Name(), fields.size()));
    // Too few items are allowed unless the class asks for whole rows; the fields at the end then
    // keep the values they have.
    if (items.size() < fields.size() && type.Described().hasWholeRows) {
        std::vector<std::string> names;
        for (const FieldInfo* field : fields) names.push_back(field->name);
        node.Fail(fmt::format("a row of {} gives {} of its {} fields ({}): give them all", type.Name(), items.size(),
                              fields.size(), Join(names, ", ")));
    }
    for (size_t i = 0; i < items.size(); ++i) ReadField(target, *fields[i], items[i]);
}

void DataReader::ReadField(const Value& target, const FieldInfo& field, const DataNode& node) {
    // Checked before the write, so a refused value does not reach the field.
    CheckLimits(field, node);
    Read(target.Field(field), node);
}

// Keys in skip belong to the caller and would otherwise be refused as unknown. They are not passed
// on to a class's own reader, which has to leave them out itself if it calls back here.
void DataReader::ReadMembers(const Value& target, const DataNode& node, std::initializer_list<std::string_view> skip) {
    const TypeInfo& type = *target.GetType();
    // A class's own reader may come back here for the members it does not handle.
    if (&node != _nodeInReader) {
        // Goes from the class up to its bases; the first reader that returns true has dealt with
        // the whole node, and false passes it on.
        for (const TypeInfo* level = &type; level; level = level->Base()) {
            const auto& read = level->Described().read;
            if (!read) continue;
            DataReader inner(*this);
            // Marks the node by address, so when the reader calls ReadMembers on it, the readers
            // are skipped instead of called without end. Nested nodes have other addresses and
            // still reach theirs.
            inner._nodeInReader = &node;
            if (read(type.Upcast(target.Data(), *level), node, inner)) return;
        }
    }
    for (const DataNode& member : node.Members()) {
        if (std::ranges::find(skip, member.Key()) != skip.end()) continue;
        if (const FieldInfo* field = type.FindField(member.Key()); field && field->isSerialised) {
            ReadField(target, *field, member);
        } else if (const PropertyInfo* property = type.FindProperty(member.Key()); property && property->set) {
            // The current value is read over and then given to the setter, so members that the
            // data leaves out keep what the getter returned.
            const Value value = target.Get(*property);
            Read(value, member);
            target.Set(*property, value);
        } else {
            member.Fail(fmt::format("{} has no field \"{}\"{} (build/reference {} lists its fields)", type.Name(),
                                    member.Key(), DidYouMean(member.Key(), MemberNames(type)), type.Name()));
        }
    }
}

void DataReader::ReadOwned(const Value& target, const DataNode& node) {
    const TypeInfo& pointer = *target.GetType();
    if (node.IsNull()) return pointer.adopt(target.Data(), nullptr);

    const TypeInfo& type = ClassNamed(node, pointer.element);
    if (!type.DerivesFrom(*pointer.element)) node.Fail(type.Name() + " is not a " + pointer.element->Name());
    void* object = type.create();
    // Owned before its members are read, so that a failure there does not leak it. The upcast
    // matters where the element type's part does not lie at the start of the object.
    pointer.adopt(target.Data(), type.Upcast(object, *pointer.element));
    ReadMembers({type, object}, node, {"class"});
}

Ref<Object> DataReader::Resolve(const DataNode& node, const TypeInfo& type) {
    if (node.IsNull()) return nullptr;
    if (node.IsObject()) {
        const Ref<Asset> asset = Resources::Keep(CreateAsset(node, &type)).As<Asset>();
        // Checked before ReadAsset, so an asset of the wrong type is neither filled nor sent
        // OnLoaded.
        if (!type.fromObject(asset.Get())) node.Fail(asset->ClassName() + " is not a " + type.Name());
        ReadAsset(asset, node);
        return asset;
    }
    // A text that starts with '.', '/' or '#' is a path in the scene; other texts name resources.
    return node.AsString().find_first_of("./#") == 0 ? ResolveInScene(node, type) : ResolveResource(node, type);
}

Ref<Object> DataReader::ResolveResource(const DataNode& node, const TypeInfo& type) {
    const std::string& name = node.AsString();
    const auto fits = [&](Object* object) { return type.fromObject(object) != nullptr; };
    Ref<Object> found;
    // A component is not asked for directly: it is taken from a scene object loaded under that
    // name, which is also the fallback for other types.
    if (!type.DerivesFrom(TypeOf<Component>())) found = Resources::detail::Load(name, *type.id, fits);
    if (!found) {
        if (const Ref<SceneObject> root = Resources::Load<SceneObject>(name)) found = PartOfType(root, type);
    }
    if (!found)
        node.Fail(fmt::format("there is no usable {} named \"{}\"{}", type.Name(), name, NearestResource(name)));
    return found;
}

Ref<Object> DataReader::ResolveInScene(const DataNode& node, const TypeInfo& type) {
    const std::string_view text = node.AsString();
    // With "../#Panel/Title:Label" the path is "../#Panel/Title", so the walk goes from _self to
    // the parent, to the nearest object named Panel, to its child Title, and then to the part of
    // class Label.
    const size_t colon = text.rfind(':');
    std::string_view path = text.substr(0, colon);

    // A leading slash leaves an empty first step, which the loop skips, so "/" alone means _root.
    Ref<SceneObject> object = path.starts_with('/') ? _root : _self;
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Takes the slash along with the step; the last step may have none, and min keeps the
        // removal within the text.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            object = object->Parent();
        } else if (step.starts_with('#')) {
            object = FindNearest(object, step.substr(1));
        } else if (!step.empty() && step != ".") {
            object = object->FindChild(step);
        }
    }
    if (!object) node.Fail(fmt::format("\"{}\" names no object", text));

    const TypeInfo* wanted = colon == text.npos ? &type : FindClass(text.substr(colon + 1));
    if (!wanted || !wanted->fromObject) node.Fail(fmt::format("unknown class in \"{}\"", text));
    const Ref<Object> found = PartOfType(object, *wanted);
    if (!found || !type.fromObject(found.Get())) node.Fail(fmt::format("\"{}\" has no {}", text, wanted->Name()));
    return found;
}

std::unique_ptr<Asset> DataReader::CreateAsset(const DataNode& node, const TypeInfo* defaultClass) {
    const TypeInfo& type = ClassNamed(node, defaultClass);
    if (type.toObject) {
        // Held at once, so that an object that is no asset is deleted before the Fail below.
        std::unique_ptr<Object> object(type.toObject(type.create()));
        if (dynamic_cast<Asset*>(object.get())) return std::unique_ptr<Asset>(static_cast<Asset*>(object.release()));
    }
    node.Fail(type.Name() + " is not an asset");
}

void DataReader::ReadAsset(Ref<Asset> asset, const DataNode& node) {
    const Value target = Value::OfObject(asset);
    if (const DataNode* base = node.Find("template")) {
        const Value source = Value::OfObject(ResolveResource(*base, *target.GetType()));
        // Compares the exact class: a template of a base or derived class is refused too.
        if (source.GetType() != target.GetType()) base->Fail("the template is of another class");
        // Copied first so that the node's own members override it: a field that is 5 in the
        // template and 7 in the node ends as 7.
        CopySerialised(target, source);
    }
    ReadMembers(target, node, {"class", "template"});
    // Comes last, when the template's and the node's values are in place.
    asset->OnLoaded();
}

}  // namespace engine
