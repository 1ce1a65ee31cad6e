/// Fills reflected values from a data file.
#pragma once

#include "engine/assets/DataNode.h"
#include "engine/reflection/Type.h"

namespace engine {

class Asset;
class SceneObject;

/// Every function throws DataError on what it cannot read. See docs/data-format.md for the written forms.
class DataReader {
public:
    /// References to scene objects are resolved from `self`, and those that start with '/' from `root`.
    explicit DataReader(Ref<SceneObject> self = nullptr, Ref<SceneObject> root = nullptr) : _self(self), _root(root) {}

    void Read(const Value& target, const DataNode& node);
    template <class T>
    T Read(const DataNode& node) {
        T value{};
        Read(Value::View(value), node);
        return value;
    }

    /// Sets the fields and properties that an object's members name, passing over the members listed.
    void ReadMembers(const Value& target, const DataNode& node, std::initializer_list<std::string_view> skip = {});

    /// The object, component or asset that a node names or spells out.
    Ref<Object> Resolve(const DataNode& node, const TypeInfo& type);

    /// The object that the components being read are on; none in an asset file.
    Ref<SceneObject> Self() const { return _self; }

    /// Makes an empty asset of the class that the node names, else of the default class.
    static std::unique_ptr<Asset> CreateAsset(const DataNode& node, const TypeInfo* defaultClass);
    void ReadAsset(Ref<Asset> asset, const DataNode& node);

private:
    void ReadInteger(const Value& target, const DataNode& node);
    void ReadClass(const Value& target, const DataNode& node);
    void ReadField(const Value& target, const FieldInfo& field, const DataNode& node);
    void ReadOwned(const Value& target, const DataNode& node);
    Ref<Object> ResolveInScene(const DataNode& node, const TypeInfo& type);
    Ref<Object> ResolveResource(const DataNode& node, const TypeInfo& type);

    Ref<SceneObject> _self;
    Ref<SceneObject> _root;
    const DataNode* _nodeInReader = nullptr;
};

}  // namespace engine
