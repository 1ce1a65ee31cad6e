/*
 * Makes the drawing classes known to the registry, ties file endings to loaders and adds particles
 * and drawing to the frame's phases. The loaders here report a bad file by throwing.
 */
#include "engine/render/RegisterRender.h"

#include <sstream>

#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/import/GltfImporter.h"
#include "engine/scene/Frame.h"

namespace engine {

namespace {

/// Only the images that cover models repeat.
std::unique_ptr<Texture> LoadTexture(const ResourceFile& file) {
    // Repeating would let the opposite edge bleed into the border of other images when they are
    // filtered.
    const TextureWrap wrap = file.name.starts_with("textures/") ? TextureWrap::Repeat : TextureWrap::Clamp;
    auto texture = Texture::Load(file, {.wrap = wrap, .mipmaps = true});
    if (!texture) throw std::runtime_error("not a readable image");
    return texture;
}

// LoadTexture throws instead of returning null, so its result can be dereferenced at once. The
// texture lasts only until the cubemap is built.
std::unique_ptr<Cubemap> LoadCubemap(const ResourceFile& file) { return std::make_unique<Cubemap>(*LoadTexture(file)); }

/// Puts the text of "shaders/Name.inc" in place of each line `#include "Name.inc"`.
std::unique_ptr<Shader> LoadShader(const ResourceFile& file) {
    constexpr std::string_view Directive = "#include \"";
    std::istringstream lines(file.ReadAll());
    std::string source, line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The directive must start its line, so an indented one is left as it is. Included text is
        // not searched again, so includes do not nest.
        if (line.starts_with(Directive)) {
            // Takes what lies between the quote and the last dot: `#include "Fog.inc"` gives Fog.
            const std::string name = line.substr(Directive.size(), line.rfind('.') - Directive.size());
            const auto included = Resources::FindFile("shaders/" + name, ".inc");
            if (!included) throw std::runtime_error(fmt::format("line {} includes a file that does not exist", number));
            line = fmt::format("{}\n#line {}", included->ReadAll(), number + 1);
        }
        source += line + '\n';
    }
    return std::make_unique<Shader>(std::move(source));
}

}  // namespace

void RegisterRender(Registry& registry) {
    registry.Add<Camera, Renderer, MeshRenderer, SceneLighting, ParticleSystem, TrailRenderer>();
    registry.Add<Material, Mesh, Shader, Texture, Cubemap, RenderTexture>();
    // Images have two loaders for the same ending, one for each type of asset.
    Resources::AddLoader<Texture>(".png", LoadTexture);
    Resources::AddLoader<Cubemap>(".png", LoadCubemap);
    Resources::AddLoader<Shader>(".glsl", LoadShader);
    Resources::AddLoader<SceneObject>(".glb", ImportGltf);
    Frame::On(FramePhase::Present).Add(&ParticleSystem::AdvanceAll);
    Frame::On(FramePhase::Draw).Add(&Graphics::DrawFrame);
}

}  // namespace engine
