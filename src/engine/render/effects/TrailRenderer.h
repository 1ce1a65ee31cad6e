/// A ribbon that follows its object and fades behind it.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

/// The start is the end at the object. Disabling it forgets the path.
class TrailRenderer : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    void SetStartColor(Color color) { _startColor = color; }
    void SetEndColor(Color color) { _endColor = color; }
    void Clear() { _points.clear(); }

    void Prepare() override;
    void Draw(DrawList& list) override;

private:
    struct Point {
        Vector3 position;
        float time;
    };

    void OnDisable() override;

    float _time = 0.5f;  // seconds that a point lasts
    float _startWidth = 0.2f;
    float _endWidth = 0.2f;
    Color _startColor = Color::White();
    Color _endColor = Color::White().WithAlpha(0);
    float _minVertexDistance = 0.3f;
    bool _flat = false;          // lies level, like a skid mark, instead of facing the camera
    std::vector<Point> _points;  // oldest first; the last one moves with the object
};

}  // namespace engine
