/*
 * Finds or makes the one instance of a service class and keeps its slot in step with the
 * component's life. An instance can register itself in OnWake or be fetched by Acquire on first
 * access; both paths share the class's slot, whose flags stop a second initialisation and a
 * revival after the final destruction.
 */
#include "core/singletons/TavrinMonoSingleton.h"

#include "core/reflection/TypeName.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

void MonoSingletonBase::Describe(Type<MonoSingletonBase>& type) {
    type.Field("_dontDestroyOnLoad", &MonoSingletonBase::_dontDestroyOnLoad)
        .Field("_isAutoInitialise", &MonoSingletonBase::_isAutoInitialise)
        .Field("_allowBeingDestroyed", &MonoSingletonBase::_allowBeingDestroyed);
}

void MonoSingletonBase::Acquire(Slot& slot, const Kind& kind) {
    if (slot._hasBeenFinalDestroyed) return;
    Ref<MonoSingletonBase> instance = kind.findInScene();
    if (!instance) {
        const auto source = Resources::Load<SceneObject>(ShortTypeName(kind.id));
        if (const auto copy = source ? Instantiate(source) : nullptr) instance = kind.getOrAdd(*copy, false);
    }
    if (!instance) instance = kind.getOrAdd(*SceneObject::Create(FullTypeName(kind.id)), true);

    slot._instance = instance;
    // The flag is already set if OnWake got there first, so OnInitialise does not run twice.
    if (!instance || slot._hasBeenInitialised) return;
    if (instance->_isAutoInitialise) {
        instance->Initialise();
    } else {
        Log::Error(FullTypeName(kind.id) + " was not initialised before it's instance was accessed!");
    }
}

void MonoSingletonBase::Initialise() {
    OnInitialise();
    ClassSlot()._hasBeenInitialised = true;
}

void MonoSingletonBase::OnWake() {
    if (_dontDestroyOnLoad) Owner()->KeepAcrossScenes();
    Slot& slot = ClassSlot();
    if (slot._instance) {
        // When the registered instance accepts the newcomer, both stay alive and the slot is left
        // as it is.
        if (slot._instance != this && !slot._instance->OfferNewcomer(*this)) Destroy(Owner());
    } else if (!slot._hasBeenFinalDestroyed) {
        slot._instance = this;
        if (_isAutoInitialise && !slot._hasBeenInitialised) Initialise();
    }
}

void MonoSingletonBase::OnDestroy() {
    Slot& slot = ClassSlot();
    // A rejected duplicate fails this test and leaves the slot alone. For the registered instance
    // the assignment also resets the initialised flag, so a permitted successor is initialised
    // afresh.
    if (slot._instance.Id() == InstanceId()) slot = {._hasBeenFinalDestroyed = !_allowBeingDestroyed};
}
