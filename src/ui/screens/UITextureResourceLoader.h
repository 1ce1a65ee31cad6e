/// Gives the raw image on its object a texture only while its screen is up.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class UITextureResourceLoader : public engine::Component {
public:
    static void Describe(engine::Type<UITextureResourceLoader>& type);
    static bool _pIsUseLowFidelityTextures();
    static void _pIsUseLowFidelityTextures(bool isLow);

    /// Takes the location that suits the fidelity, else the full one, else the absolute one.
    void AssignTexture();
    void UnAssignTexture();

private:
    std::string _absoluteTextureLocation;
    std::string _fullResTextureLocation;
    std::string _lowResTextureLocation;
    bool _isFirstTimeRefresh = true;
};
