/// One sample of the drivable surface: its centre, edges and spawn markers.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class RoadPoint : public engine::Component {
public:
    using Markers = std::vector<engine::Ref<engine::SceneObject>>;

    static void Describe(engine::Type<RoadPoint>& type);

    engine::Vector3 _pCentre() const { return Owner()->Position(); }
    engine::Vector3 _pForward() const { return Owner()->Forward(); }
    /// A missing edge reads as the centre.
    engine::Vector3 _pLeft() const { return _left ? _left->Position() : _pCentre(); }
    engine::Vector3 _pRight() const { return _right ? _right->Position() : _pCentre(); }
    bool _pHasSpawners() const { return !_spawners.empty(); }
    /// From the left outside lane to the right outside one.
    const Markers& _pSpawners() const { return _spawners; }
    /// Takes none, or at least four.
    void _pSpawners(Markers markers);

    void DrawPoint() const;

    int _id = 0;       // left at 0, the environment controller gives it one
    float _width = 0;  // INVALID_FLOAT without both edges

private:
    void OnWake() override;

    engine::Ref<engine::SceneObject> _left;
    engine::Ref<engine::SceneObject> _right;
    Markers _spawners;
};
