/// A component that works out its object's local position from values of its own.
#pragma once

namespace engine {

class PoseDriver {
public:
    virtual ~PoseDriver() = default;

    /// Its object got another parent and kept its world pose, so its present local position is the one that holds.
    virtual void AdoptLocalPosition() = 0;
};

}  // namespace engine
