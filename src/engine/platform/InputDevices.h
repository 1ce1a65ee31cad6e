/// The real keyboard, mouse, touch screen, pads and tilt sensor, whose SDL events become input events.
#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

/// Reached through Global<InputDevices>(). Without a window on the desktop it does nothing.
class InputDevices {
public:
    InputDevices();
    InputDevices(const InputDevices&) = delete;
    ~InputDevices();

    /// Injects every event that has arrived.
    void Poll();
    bool HasTiltSensor() const { return _tiltSensor != nullptr; }
    /// 0 to 1. It dies down unless it is renewed every frame.
    void SetRumble(float strength);
    bool HasRumble() const;

private:
    void Translate(const SDL_Event& event);
    void RemovePad(SDL_JoystickID id);

    bool _isOpen = false;
    Uint32 _startedSystems = 0;
    std::vector<SDL_GameController*> _pads;
    SDL_Sensor* _tiltSensor = nullptr;
    float _rumble = 0;
};

}  // namespace engine
