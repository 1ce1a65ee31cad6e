/// The read-only face of a sign-in service.
#pragma once

#include "engine/base/Event.h"
#include "savedata/text/NullableText.h"

namespace TavrinEngine {

/// Implementers also derive from engine::Object, so that they can be held by Ref.
class IReadOnlySignInService {
public:
    virtual ~IReadOnlySignInService() = default;

    virtual std::string _pServiceName() const = 0;
    virtual bool _pIsSignedIn() const = 0;
    virtual NullableText _pUserId() const = 0;
    /// Raised whenever the state flips between signed in and signed out.
    virtual engine::Event<>& _pOnSignInStateChanged() = 0;
};

}  // namespace TavrinEngine
