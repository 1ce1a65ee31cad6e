/*
 * Copies a road point's figures into plain fields, which then hold until the next point is set;
 * the point under the vehicle also gives its full centre and its up vector, which the one ahead
 * does not.
 */
#include "ride/road/RoadData.h"

#include "ride/road/RoadPoint.h"

void RoadData::_pPointUs(engine::Ref<RoadPoint> point) {
    _pointUs = point;
    if (!point) return;
    _idPointCurrent = point->_id;
    _widthCurrent = point->_width;
    _centreCurrent = point->_pCentre();
    _centreXCurrent = _centreCurrent.x;
    _leftXCurrent = point->_pLeft().x;
    _rightXCurrent = point->_pRight().x;
    _normalCurrent = point->Owner()->Up();
}

void RoadData::_pPointFollow(engine::Ref<RoadPoint> point) {
    _pointFollow = point;
    if (!point) return;
    _idPointFollow = point->_id;
    _widthFollow = point->_width;
    _centreXFollow = point->_pCentre().x;
    _leftXFollow = point->_pLeft().x;
    _rightXFollow = point->_pRight().x;
}

void RoadData::Render() const {
    if (_pointUs) _pointUs->DrawPoint();
    if (_pointFollow) _pointFollow->DrawPoint();
}
