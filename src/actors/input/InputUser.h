/// The player's input modules: buttons and tilt, tap-to-attack, and the keyboard or pad.
#pragma once

#include "actors/input/InputBase.h"

/// Attacks with the HUD's buttons, and steers either by tilt or with the on-screen controls.
class InputUser : public InputBase {
public:
    // Degrees of tilt for full steering.
    static constexpr float GYRO_STEERING_ANGLE_MAX = 45;
    static constexpr float GYRO_STEERING_ANGLE_MAX_TVOS = 90;
    static constexpr float STEERING_DEAD_ZONE = 0.1f;

    /// What lies outside the dead zone is stretched back to [-1, 1].
    static float AddDeadZoneAroundZero(float value, float amount);

    bool _pControlsOnScreen() const { return _controlsOnScreen; }
    void _pControlsOnScreen(bool value) { _controlsOnScreen = value; }

    EAction GetAction() override;
    float AccelAmount() override;
    float Steer() override;

protected:
    /// Before the dead zone.
    virtual float RawSteering() const;
    bool IsOwnerDead() const;
    /// A swipe, a HUD button, or a tap anywhere but on a steering control, which swings the sword.
    void ReadTouchActions();

private:
    float _deathAccel = 0;  // fades out after death
    bool _controlsOnScreen = false;
};

/// Any tap swings the sword, and a steering control that is held wins over tilt.
class InputUserYoung : public InputUser {
public:
    EAction GetAction() override;

private:
    float RawSteering() const override;
};

/// Adds the keys, and a pad that stands for them, to the touch controls.
class InputUserEditor : public InputUser {
public:
    EAction GetAction() override;

private:
    float RawSteering() const override;
};
