/// A vehicle's snapshot of the road under it ("current") and at its look-ahead distance ("follow").
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

class EnvironmentSection;
class RoadPoint;

// The figures of each set come from one road point and change together in its setter. The sections
// are stored apart from them and can be null while the figures still describe an earlier point.
class RoadData : public engine::Object {
public:
    engine::Ref<RoadPoint> _pPointUs() const { return _pointUs; }
    engine::Ref<RoadPoint> _pPointFollow() const { return _pointFollow; }
    /// These copy the point's figures; null leaves the figures as they were.
    void _pPointUs(engine::Ref<RoadPoint> point);
    void _pPointFollow(engine::Ref<RoadPoint> point);
    engine::Ref<EnvironmentSection> _pSectionUs() const { return _sectionUs; }
    void _pSectionUs(engine::Ref<EnvironmentSection> section) { _sectionUs = section; }
    engine::Ref<EnvironmentSection> _pSectionFollow() const { return _sectionFollowPoint; }
    void _pSectionFollow(engine::Ref<EnvironmentSection> section) { _sectionFollowPoint = section; }

    void Render() const;

    int _idPointCurrent = 0;
    int _idPointFollow = 0;
    // Written by the environment controller on each update, not by the point setters.
    float _followDist = 0;
    // World x positions, not offsets from the centre. An edge that the point lacks has the
    // centre's x.
    float _centreXCurrent = 0;
    float _centreXFollow = 0;
    float _leftXCurrent = 0;
    float _leftXFollow = 0;
    float _rightXCurrent = 0;
    float _rightXFollow = 0;
    // INVALID_FLOAT when the point lacks an edge, so test it before calculating with it.
    float _widthCurrent = 0;
    float _widthFollow = 0;
    engine::Vector3 _centreCurrent;
    engine::Vector3 _normalCurrent;

private:
    // Becomes null when its setter is given null, although the figures stay.
    engine::Ref<RoadPoint> _pointUs;
    engine::Ref<RoadPoint> _pointFollow;
    engine::Ref<EnvironmentSection> _sectionUs;
    engine::Ref<EnvironmentSection> _sectionFollowPoint;
};
