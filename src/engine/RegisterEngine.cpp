/*
 * Adds the engine's basic classes to the registry, lets each module register its own, and then
 * sets up loading of text files as TextAsset.
 */
#include "engine/RegisterEngine.h"

#include "engine/animation/RegisterAnimation.h"
#include "engine/assets/Resources.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/gui/RegisterGui.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/platform/RegisterPlatform.h"
#include "engine/reflection/Registry.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/Component.h"

namespace engine {

void RegisterEngine(Registry& registry) {
    registry.Add<SceneObject, Component, TextAsset>();
    RegisterPlatform();
    RegisterPhysics(registry);
    RegisterAnimation(registry);
    RegisterAudio(registry);
    RegisterRender(registry);
    RegisterGui(registry);
    for (const char* extension : {".txt", ".json", ".glsl"}) {
        Resources::AddLoader<TextAsset>(extension, [](const ResourceFile& file) {
            // The extension is put back into the asset's name, so "a.txt" and "a.json" do not end
            // up with the same one.
            return std::make_unique<TextAsset>(file.ReadAll(), file.name + file.path.extension().string());
        });
    }
}

}  // namespace engine
