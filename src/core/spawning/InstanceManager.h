/// Hands out the components of pooled objects and keeps a list of those in use.
#pragma once

#include <list>

#include "core/spawning/InstanceManagerBase.h"
#include "engine/base/Global.h"

namespace TavrinEngine {

template <class T>
class IObjectDestroyer {
public:
    virtual ~IObjectDestroyer() = default;
    virtual void DestroyObject(engine::Ref<T> object) = 0;
};

/// InstanceManager<InstanceT>, or InstanceManager<SingletonT, InstanceT> for one that is also the only SingletonT.
template <class... Types>
class InstanceManager;

/// InstanceT is a component that derives from IInstance.
template <class InstanceT>
class InstanceManager<InstanceT> : public InstanceManagerBase, public IObjectDestroyer<InstanceT> {
public:
    using Instance = engine::Ref<InstanceT>;
    using List = std::list<Instance>;

    class IInstance {
    public:
        virtual ~IInstance() = default;
        /// Set by the manager while the instance is handed out.
        std::optional<typename List::iterator>& _pInstanceListNode() { return _instanceListNode; }
        /// Whom to ask when the instance wants to be destroyed.
        virtual void _pInstanceDestroyer(engine::Ref<IObjectDestroyer<InstanceT>> destroyer) = 0;
        virtual void OnInstanceCreated() = 0;
        virtual void OnDestroyInstance() = 0;

    private:
        std::optional<typename List::iterator> _instanceListNode;
    };

    ~InstanceManager() override {
        for (const Instance instance : List(_activeList)) Unlink(instance);
    }

    /// The oldest first.
    const List& _pInstanceList() const { return _activeList; }
    /// A copy, so instances may be destroyed while it is walked.
    std::vector<Instance> _pInstances() const { return {_activeList.begin(), _activeList.end()}; }

    /// Null when the pool has nothing to give, or nothing with an InstanceT.
    Instance CreateInstance() {
        const auto object = _prefabPool ? _prefabPool->AllocateFromPool() : nullptr;
        const Instance instance = object ? object->template GetComponent<InstanceT>() : nullptr;
        if (!instance) {
            if (object) _prefabPool->ReturnToPool(object);
            return nullptr;
        }
        Unlink(instance);  // a pool may hand out a copy that is still in use
        instance->_pInstanceListNode() = _activeList.insert(_activeList.end(), instance);
        Contract(instance)._pInstanceDestroyer(this);
        OnInstanceCreated(instance);
        Contract(instance).OnInstanceCreated();
        return instance;
    }

    void DestroyInstance(Instance instance) {
        Contract(instance).OnDestroyInstance();
        OnDestroyInstance(instance);
        Unlink(instance);
        Contract(instance)._pInstanceDestroyer(nullptr);
        _prefabPool->ReturnToPool(instance->Owner());
    }
    void DestroyObject(Instance instance) override { DestroyInstance(instance); }
    void DestroyAllInstances() {
        for (const Instance instance : _pInstances()) {
            if (instance && instance->_pInstanceListNode()) DestroyInstance(instance);
        }
        _activeList.remove(nullptr);
    }

protected:
    virtual void OnInstanceCreated(Instance) {}
    virtual void OnDestroyInstance(Instance) {}
    virtual void OnSetInstanceStateAllocated(Instance instance) { instance->Owner()->SetActive(true); }
    virtual void OnSetInstanceStateFree(Instance instance) { instance->Owner()->SetActive(false); }

private:
    static IInstance& Contract(Instance instance) { return *instance; }

    void Unlink(Instance instance) {
        if (!instance) return;
        if (const auto node = std::exchange(instance->_pInstanceListNode(), std::nullopt)) _activeList.erase(*node);
    }
    void OnPoolStateSet(PrefabPool::Instance object, bool isAllocated) final {
        if (const Instance instance = object->GetComponent<InstanceT>()) {
            isAllocated ? OnSetInstanceStateAllocated(instance) : OnSetInstanceStateFree(instance);
        }
    }

    List _activeList;
};

template <class SingletonT, class InstanceT>
class InstanceManager<SingletonT, InstanceT> : public InstanceManager<InstanceT> {
public:
    static engine::Ref<SingletonT> _pInstance() { return engine::Global<Slot>()._instance; }
    static void _pInstance(engine::Ref<SingletonT> instance) { engine::Global<Slot>()._instance = instance; }

protected:
    /// A second manager has its object destroyed.
    void OnWake() override {
        if (_pInstance()) return engine::Destroy(this->Owner());
        _pInstance(static_cast<SingletonT*>(this));
        InstanceManager<InstanceT>::OnWake();
    }
    void OnDestroy() override {
        if (_pInstance().Id() == this->InstanceId()) _pInstance(nullptr);
    }

private:
    struct Slot {
        engine::Ref<SingletonT> _instance;
    };
};

}  // namespace TavrinEngine
