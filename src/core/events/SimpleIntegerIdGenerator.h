/// Hands out the ids 0, 1, 2...
#pragma once

namespace TavrinEngine {

class SimpleIntegerIdGenerator {
public:
    int _pNew() { return _next++; }
    void Reset() { _next = 0; }

private:
    int _next = 0;
};

}  // namespace TavrinEngine
