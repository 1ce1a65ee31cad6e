#include "core/pools/BasicPrefabInstantiator.h"

#include "engine/reflection/Type.h"

void TavrinEngine::BasicPrefabInstantiator::Describe(engine::Type<BasicPrefabInstantiator>& type) {
    type.Field("_prefab", &BasicPrefabInstantiator::_prefab);
}
