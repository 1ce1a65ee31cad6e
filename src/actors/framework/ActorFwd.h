/// Declares the four base classes of an actor, and the blueprint, under their short names.
#pragma once

namespace DataBlueprints {
class DataBlueprint;
}

namespace TavrinActor {
class ActorDataBase;
class ActorLogicBase;
class ActorMessagesBase;
class ActorVisualBase;
}  // namespace TavrinActor

using DataBlueprints::DataBlueprint;
using TavrinActor::ActorDataBase;
using TavrinActor::ActorLogicBase;
using TavrinActor::ActorMessagesBase;
using TavrinActor::ActorVisualBase;
