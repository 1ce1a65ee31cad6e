/// Follows another object, with a smoothing of its own for each axis.
#pragma once

#include "core/defines/UpdateType.h"
#include "engine/scene/Component.h"

class SmoothedTransform : public engine::Component {
public:
    static constexpr const char* LOG_TAG = "[SmoothedTransform] ";

    ENGINE_NESTED_ENUM(ESmoothingType, IGNORE, NO_SMOOTH, EXP, LAMBDA);

    struct SmoothingSpec {
        static void Describe(engine::Type<SmoothingSpec>& type);

        float Smooth(float current, float target) const;
        float SmoothAngle(float current, float target) const;

        ESmoothingType _type = ESmoothingType::IGNORE;
        float _param = 0;  // EXP: the share of the way covered in a step. LAMBDA: the half-life in seconds
    };

    static void Describe(engine::Type<SmoothedTransform>& type);

    void SetTarget(engine::Ref<engine::SceneObject> target) { _targetTransform = target; }
    /// One step of smoothing; with MANUAL the owner calls it.
    void Step();

private:
    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;

    engine::Ref<engine::SceneObject> _targetTransform;
    TavrinEngine::EUpdateType _updateType = TavrinEngine::EUpdateType::UPDATE;
    SmoothingSpec _smoothingSpecPosX;
    SmoothingSpec _smoothingSpecPosY;
    SmoothingSpec _smoothingSpecPosZ;
    SmoothingSpec _smoothingSpecRotX;
    SmoothingSpec _smoothingSpecRotY;
    SmoothingSpec _smoothingSpecRotZ;
};
