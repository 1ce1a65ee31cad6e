/// Closest points, crossings and tangents, and the circles that limit cornering speed.
#pragma once

#include "engine/math/Quaternion.h"

/// A coefficient counts lengths of its line's direction from its point. Where there is no answer it is 0.
namespace MathHelper {

bool ClosestPointOnLine(engine::Vector3 pointA, engine::Vector3 pointB, engine::Vector3 dirB, float& coeffB);
engine::Vector3 ClosestPointOnLineSegment(engine::Vector3 point, engine::Vector3 segStart, engine::Vector3 segEnd);
engine::Vector2 ClosestPointOnLineSegment(engine::Vector2 point, engine::Vector2 segStart, engine::Vector2 segEnd);
bool ClosestPointOnLines(engine::Vector3 pointA, engine::Vector3 dirA, engine::Vector3 pointB, engine::Vector3 dirB,
                         float& coeffA, float& coeffB);
bool IntersectionOfLines(engine::Vector2 pointA, engine::Vector2 dirA, engine::Vector2 pointB, engine::Vector2 dirB,
                         float& coeffA, float& coeffB);
/// Finds the unit vector from each centre to the tangent that the circles share, on the left seen from A to B.
bool FindConnectingTangent(engine::Vector2 centreA, float radiusA, engine::Vector2 centreB, float radiusB,
                           engine::Vector2& radialVec);

/// Infinite for a destination straight ahead.
float GetCircleRadius(engine::Vector3 originPosition, engine::Quaternion originRotation,
                      engine::Vector3 destinationPosition);
engine::Vector3 GetCircleCenter(engine::Vector3 originPosition, engine::Quaternion originRotation,
                                engine::Vector3 destinationPosition);
float GetArcDistance(engine::Vector3 originPosition, engine::Quaternion originRotation,
                     engine::Vector3 destinationPosition);
float GetCircleRadius(float maxSpeed, float grip, float gravity);
float GetMaxSpeed(float radius, float grip, float gravity);
float GetMaxSpeed(engine::Vector3 originPosition, engine::Quaternion originRotation,
                  engine::Vector3 destinationPosition, float destinationSpeed, float grip, float deceleration,
                  float gravity);

}  // namespace MathHelper
