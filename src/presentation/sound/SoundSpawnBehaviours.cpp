/*
 * Holds the behaviours in one shared map by name, which Register fills and Find reads. The
 * registrar has to run before its four behaviours can be found.
 */
#include "presentation/sound/SoundSpawnBehaviours.h"

#include "engine/base/Global.h"

using namespace engine;

namespace {

struct Statics {
    std::map<std::string, std::unique_ptr<SoundSpawnBehaviourBase>> _allBehaviours;
};

}  // namespace

// The map owns the object. Registering a name again destroys the earlier one, so nobody may go on
// using it.
void SoundSpawnBehaviourBase::Register(std::unique_ptr<SoundSpawnBehaviourBase> behaviour) {
    const std::string name = behaviour->_pBehaviourName();
    Global<Statics>()._allBehaviours[name] = std::move(behaviour);
}

// Null for a name that is not registered.
Ref<SoundSpawnBehaviourBase> SoundSpawnBehaviourBase::Find(const std::string& name) {
    const auto& behaviours = Global<Statics>()._allBehaviours;
    const auto found = behaviours.find(name);
    return found != behaviours.end() ? found->second.get() : nullptr;
}

void SoundSpawnBehaviourRegistrar::Register() {
    SoundSpawnBehaviourBase::Register(std::make_unique<SoundSpawnBehaviourBase>());
    SoundSpawnBehaviourBase::Register(std::make_unique<SoundSpawnBehaviourRetrigger>());
    SoundSpawnBehaviourBase::Register(std::make_unique<SoundSpawnBehaviourIncreaseExistingVolume>());
    SoundSpawnBehaviourBase::Register(std::make_unique<SoundSpawnBehaviourIncreasePitch>());
}
