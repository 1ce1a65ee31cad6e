/// Runs a component of any base class as a start-up step.
#pragma once

#include "core/startup/InitialisationObject.h"

class InitialisationProxy : public InitialisationObject {
public:
    class ITarget {
    public:
        virtual ~ITarget() = default;
        virtual InitialisationState _pInitialisationState() const = 0;
        virtual void _pInitialisationState(InitialisationState state) = 0;
        /// Called in every pass until it has moved its state on from WAITING_TO_START.
        virtual void OnStartInitialising() = 0;
        /// Called in every pass from then on, until it gives FINISHED.
        virtual InitialisationState OnUpdateInitialising() = 0;
    };

    static void Describe(engine::Type<InitialisationProxy>& type);

    /// True when a proxy on the component's object runs it.
    static bool IsProxied(engine::Ref<engine::Component> component);

private:
    void OnWake() override;
    void OnDestroy() override;
    void startInitialising() override;
    InitialisationState updateInitialisation() override;

    engine::Ref<engine::Component> _targetScript;
    engine::Ref<ITarget> _target;
};
