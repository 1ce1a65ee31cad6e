/// Tells the engine of the actor framework, and of the vehicles, traffic and pickups built on it.
#pragma once

namespace engine {
class Registry;
}

void RegisterActorKinds(engine::Registry& registry);
