/// Spins a pickup; also its Messages component.
#pragma once

#include "actors/framework/ActorMessagesProject.h"
#include "actors/framework/ActorVisualProject.h"

class ActorVisualPickup : public ActorVisualProject {
public:
    static constexpr float SPEED_ROTATE = 180;  // degrees per second
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorVisualPickup - ";

    static void Describe(engine::Type<ActorVisualPickup>& type);

private:
    void OnFrame() override;

    // May be empty; OnFrame then leaves out the spin and does only the base class's work.
    engine::Ref<engine::SceneObject> _rotationPart;
};

// Adds no behaviour to its base; it gives ActorLogicPickup a type of its own to cast its messages
// component to.
class ActorMessagesPickup : public ActorMessagesProject {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorMessagesPickup - ";
};
