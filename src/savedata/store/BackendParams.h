/// Names a save-data group's backend, and says whether its keys carry the group's prefix there.
#pragma once

#include "savedata/backends/ISaveDataBackend.h"

namespace TavrinEngine::SaveData {

class BackendParams {
public:
    static const BackendParams DEFAULT_GLOBAL;
    static const BackendParams DEFAULT_GROUP;
    /// Also what default construction gives.
    static const BackendParams NO_BACKEND;

    constexpr BackendParams() = default;
    static BackendParams DefaultBackend(bool isPrefixKeys) { return {true, isPrefixKeys}; }
    static BackendParams NonDefaultBackend(engine::Ref<ISaveDataBackend> backend, bool isPrefixKeys);

    /// Params that use the default backend look it up on every read, and remember the one they last saw.
    engine::Ref<ISaveDataBackend> _pBackend() const;
    bool _pUseDefaultBackend() const { return _useDefaultBackend; }
    bool _pIsPrefixKeys() const { return _isPrefixKeys; }

    /// The same backend, however it is named, and the same prefix flag.
    static bool Equals(const BackendParams& a, const BackendParams& b);
    /// Pins the params to the backend they last saw.
    void SetToNonDefaultBackend() { _useDefaultBackend = false; }
    BackendParams ToNonDefaultBackend() const { return NonDefaultBackend(_backend, _isPrefixKeys); }
    std::string ToString() const;

private:
    constexpr BackendParams(bool useDefaultBackend, bool isPrefixKeys)
        : _useDefaultBackend(useDefaultBackend), _isPrefixKeys(isPrefixKeys) {}

    mutable engine::Ref<ISaveDataBackend> _backend;
    bool _useDefaultBackend = false;
    bool _isPrefixKeys = false;
};

}  // namespace TavrinEngine::SaveData
