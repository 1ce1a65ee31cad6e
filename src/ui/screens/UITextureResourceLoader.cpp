/*
 * Loads a texture by its location into the raw image on the same object, and takes it off again.
 * The choice between low and full resolution is one setting shared by all loaders. It is read only
 * when a texture is assigned, so changing it leaves images already filled as they are until their
 * next assignment.
 */
#include "ui/screens/UITextureResourceLoader.h"

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/gui/Image.h"
#include "engine/reflection/Type.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

struct TextureFidelity {
    bool isLow = false;
};

}  // namespace

void UITextureResourceLoader::Describe(Type<UITextureResourceLoader>& type) {
    type.Field("_absoluteTextureLocation", &UITextureResourceLoader::_absoluteTextureLocation)
        .Field("_fullResTextureLocation", &UITextureResourceLoader::_fullResTextureLocation)
        .Field("_lowResTextureLocation", &UITextureResourceLoader::_lowResTextureLocation)
        .Field("_isFirstTimeRefresh", &UITextureResourceLoader::_isFirstTimeRefresh);
}

bool UITextureResourceLoader::_pIsUseLowFidelityTextures() { return Global<TextureFidelity>().isLow; }
void UITextureResourceLoader::_pIsUseLowFidelityTextures(bool isLow) { Global<TextureFidelity>().isLow = isLow; }

void UITextureResourceLoader::AssignTexture() {
    std::string location = _pIsUseLowFidelityTextures() ? _lowResTextureLocation : "";
    // The low location counts only while low fidelity is on. If that one is empty, the full
    // location is used even so, and the absolute one comes last.
    if (location.empty()) location = _fullResTextureLocation;
    if (location.empty()) location = _absoluteTextureLocation;
    const Ref<RawImage> image = GetComponent<RawImage>();
    // With no location at all, the image keeps the texture it has.
    if (image && !location.empty()) image->SetTexture(Resources::Load<Texture>(location));
    // Cleared even when nothing was loaded, and not set again by taking the texture off.
    _isFirstTimeRefresh = false;
}

void UITextureResourceLoader::UnAssignTexture() {
    if (const Ref<RawImage> image = GetComponent<RawImage>()) image->SetTexture(nullptr);
}
