/*
 * Keeps the path its owner has travelled and draws it as a ribbon that runs from the start width
 * and colour at the object to the end ones at the tail. Prepare adds the current position and
 * trims what is too old; Draw turns the points that Prepare left into pairs of vertices. Both rely
 * on _points being in order of time.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/reflection/Type.h"
#include "engine/render/BatchBuffer.h"
#include "engine/scene/Time.h"

namespace engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<Renderer>()
        .Field("time", &TrailRenderer::_time)
        .Field("startWidth", &TrailRenderer::_startWidth)
        .Field("endWidth", &TrailRenderer::_endWidth)
        .Field("startColor", &TrailRenderer::_startColor)
        .Field("endColor", &TrailRenderer::_endColor)
        .Field("minVertexDistance", &TrailRenderer::_minVertexDistance)
        .Field("flat", &TrailRenderer::_flat);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::Prepare() {
    const Point head{Owner()->Position(), Time::Now()};
    const size_t count = _points.size();
    // The newest point is replaced until it lies far enough from the one before. With a distance
    // of 0.3, heads at 0.1 and 0.2 are dropped in turn and one at 0.35 stays.
    if (count >= 2 && Distance(_points[count - 1].position, _points[count - 2].position) < _minVertexDistance) {
        _points.pop_back();
    }
    _points.push_back(head);

    // The tail slides along the path instead of jumping from point to point.
    const float oldest = head.time - _time;
    while (_points.size() >= 2 && _points[1].time <= oldest) _points.erase(_points.begin());
    // The loop left _points[1] younger than the limit, so the interval is not empty. With a limit
    // of 1.5, a tail from 1.4 before a point from 1.6 moves halfway to it.
    if (Point& tail = _points[0]; _points.size() >= 2 && tail.time < oldest) {
        tail = {Lerp(tail.position, _points[1].position, InverseLerp(tail.time, _points[1].time, oldest)), oldest};
    }
}

void TrailRenderer::Draw(DrawList& list) {
    if (_points.size() < 2 || !SharedMaterial() || !list.ShowsLayer(Owner()->Layer())) return;
    BatchBuffer ribbon;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vector3 offset = _points[i].position - list.GetView().position;
        const Vector3 along = _points[std::min(i + 1, _points.size() - 1)].position - _points[i ? i - 1 : 0].position;
        // Zero at the object and one at the tail, by time and not by length.
        const float age = InverseLerp(_points.back().time, _points[0].time, _points[i].time);
        const Vector3 side =
            Cross(along, _flat ? Vector3::Up() : offset).Normalized() * Lerp(_startWidth, _endWidth, age) / 2;
        const Color color = Lerp(_startColor, _endColor, age);
        ribbon.vertices.insert(ribbon.vertices.end(),
                               {{offset - side, {age, 0}, color}, {offset + side, {age, 1}, color}});
        if (i > 0) ribbon.JoinLastPairs();
    }
    list.AddSorted(ribbon.Fill(list.BatchAtCamera(SharedMaterial(), SortingOrder())), _points.back().position);
}

}  // namespace engine
