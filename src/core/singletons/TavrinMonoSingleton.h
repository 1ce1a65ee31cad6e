/// The base of service components that exist once.
#pragma once

#include <typeinfo>

#include "engine/base/Global.h"
#include "engine/scene/Component.h"

/// The part of TavrinMonoSingleton that does not depend on the service's class.
class MonoSingletonBase : public engine::Component {
public:
    static void Describe(engine::Type<MonoSingletonBase>& type);

protected:
    /// The state of one service class.
    struct Slot {
        engine::Ref<MonoSingletonBase> _instance;
        bool _hasBeenInitialised = false;
        bool _hasBeenFinalDestroyed = false;
    };
    /// How to look for and make one service class.
    struct Kind {
        const std::type_info& id;
        engine::Ref<MonoSingletonBase> (*findInScene)();
        engine::Ref<MonoSingletonBase> (*getOrAdd)(engine::SceneObject&, bool mayAdd);
    };

    static void Acquire(Slot& slot, const Kind& kind);

    /// Runs once for each registered instance.
    virtual void OnInitialise() {}
    void Initialise();
    // An override calls these two.
    void OnWake() override;
    void OnDestroy() override;

    bool _dontDestroyOnLoad = true;
    bool _isAutoInitialise = true;
    /// While false, destroying the instance ends the service for the rest of the run.
    bool _allowBeingDestroyed = false;

private:
    virtual Slot& ClassSlot() const = 0;
    virtual bool OfferNewcomer(MonoSingletonBase& newcomer) = 0;
};

/// T is the derived class; its Describe names `Base<TavrinMonoSingleton<T>>()`.
/// A second instance has its whole scene object destroyed, so give each service an object of its own.
template <class T>
class TavrinMonoSingleton : public MonoSingletonBase {
public:
    static bool _pExists() { return static_cast<bool>(State()._instance); }
    static bool _pIsInitialised() { return _pExists() && State()._hasBeenInitialised; }
    /// Found in the scene, else copied from the template named after the class, else made. Null once it has ended.
    static engine::Ref<T> _pInstance() {
        if (!_pExists()) Acquire(State(), {typeid(T), FindInScene, GetOrAdd});
        return static_cast<T*>(State()._instance.Get());
    }

protected:
    /// Asked of the registered instance. True takes charge of the newcomer; false has it destroyed.
    virtual bool OnResolveSingletonConflict(engine::Ref<T> /*newInstance*/) { return false; }

private:
    struct OwnSlot : Slot {};

    static Slot& State() { return engine::Global<OwnSlot>(); }
    static engine::Ref<MonoSingletonBase> FindInScene() { return engine::FindComponent<T>(); }
    static engine::Ref<MonoSingletonBase> GetOrAdd(engine::SceneObject& object, bool mayAdd) {
        return mayAdd ? object.AddComponent<T>() : object.GetComponent<T>();
    }

    Slot& ClassSlot() const final { return State(); }
    bool OfferNewcomer(MonoSingletonBase& newcomer) final {
        return OnResolveSingletonConflict(static_cast<T*>(&newcomer));
    }
};
