/*
 * Looks up the object's collider once and counts as active only while that collider exists, is
 * enabled and sits on an active object.
 */
#include "ui/input/FullScreenCollider.h"

#include "engine/physics/Collider.h"

void FullScreenCollider::Initialize() {
    // The flag is set even if no collider is found, so the search is not repeated.
    if (!std::exchange(_isInitialized, true)) _collider = GetComponent<engine::Collider>();
}

bool FullScreenCollider::_pIsActive() const {
    return _collider && _collider->IsEnabled() && _collider->Owner()->IsActiveInHierarchy();
}

int FullScreenCollider::_pDepth() const { return _isInitialized ? 0 : std::numeric_limits<int>::min(); }
