/// Makes its object, or one of its components, findable by name.
#pragma once

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Component.h"

class SceneObjectReference : public engine::Component {
public:
    static constexpr const char* LOG_TAG = "[SceneObjectReference] ";

    static void Describe(engine::Type<SceneObjectReference>& type);

    static engine::Ref<engine::SceneObject> FindGameObject(const std::string& name);
    /// The component it stands for if that is a T, else the object's first T.
    template <class T>
    static engine::Ref<T> FindComponent(const std::string& name) {
        const engine::Ref<SceneObjectReference> reference = Find(name);
        if (!reference) return nullptr;
        const engine::Ref<T> component = reference->_component.As<T>();
        return component ? component : reference->GetComponent<T>();
    }
    static bool DoesReferenceMatchType(engine::Ref<SceneObjectReference> reference, const engine::TypeInfo& type);
    static bool DoesReferenceExactlyMatchType(engine::Ref<SceneObjectReference> reference,
                                              const engine::TypeInfo& type);

    std::string _pName() const { return _nameOverride.empty() ? Owner()->Name() : _nameOverride; }
    void Initialize() { _type = _component ? _component->Class() : Owner()->Class(); }

private:
    static engine::Ref<SceneObjectReference> Find(const std::string& name);

    void OnWake() override;
    void OnDestroy() override;

    std::string _nameOverride;
    engine::Ref<engine::Component> _component;
    const engine::TypeInfo* _type = nullptr;
};
