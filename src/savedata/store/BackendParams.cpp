#include "savedata/store/BackendParams.h"

#include "savedata/store/SaveDataFacade.h"

using namespace engine;

namespace TavrinEngine::SaveData {

constinit const BackendParams BackendParams::DEFAULT_GLOBAL(true, false);
constinit const BackendParams BackendParams::DEFAULT_GROUP(true, true);
constinit const BackendParams BackendParams::NO_BACKEND(false, false);

BackendParams BackendParams::NonDefaultBackend(Ref<ISaveDataBackend> backend, bool isPrefixKeys) {
    BackendParams params(false, isPrefixKeys);
    params._backend = backend;
    return params;
}

Ref<ISaveDataBackend> BackendParams::_pBackend() const {
    if (_useDefaultBackend) _backend = SaveDataFacade::_pDefaultBackend();
    return _backend;
}

bool BackendParams::Equals(const BackendParams& a, const BackendParams& b) {
    return a._pBackend() == b._pBackend() && a._isPrefixKeys == b._isPrefixKeys;
}

std::string BackendParams::ToString() const {
    if (_useDefaultBackend) return "default";
    return _backend ? _backend->_pSaveDataBackendId() : "null";
}

}  // namespace TavrinEngine::SaveData
