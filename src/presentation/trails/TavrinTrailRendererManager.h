/// Draws every trail, in one mesh for each material.
#pragma once

#include <map>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
}  // namespace engine
class TavrinTrailRenderer;

class TavrinTrailRendererManager : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ETRIANGULATORS, BILLBOARD_LINE, CUBOID, NUM_TRIANGULATORS);

    static engine::Ref<TavrinTrailRendererManager> _pInstance();
    static void _pInstance(engine::Ref<TavrinTrailRendererManager> value);
    /// Does nothing when there is one.
    static void CreateManager();

    void SetBillboardCamera(engine::Ref<engine::Camera> camera) { _cam = camera; }
    /// The camera that ribbons face: the one set, else the main one.
    engine::Ref<engine::Camera> _pCam();

    void Register(engine::Ref<TavrinTrailRenderer> trail);
    void DeRegister(engine::Ref<TavrinTrailRenderer> trail);

private:
    struct Batch {
        std::vector<engine::Ref<TavrinTrailRenderer>> trails;  // in order of registration
        engine::Ref<engine::MeshRenderer> renderer;
    };

    void OnLateFrame() override;
    void Rebuild(int materialId, Batch& batch);
    void UpdateVertices(const Batch& batch, const engine::Camera& camera);

    std::map<int, Batch> _allTrailsOfType;  // by material id
    engine::Ref<engine::Camera> _cam;
    bool _wantRefresh = false;
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector3> normals;
};
