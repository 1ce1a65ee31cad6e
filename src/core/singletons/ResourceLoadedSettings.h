/// A settings asset that is loaded by name on first use.
#pragma once

#include "core/reflection/TypeName.h"
#include "core/singletons/SerializableWrapper.h"
#include "engine/assets/Resources.h"
#include "engine/base/Global.h"

namespace TavrinEngine {

/// AssetT is the derived class. There is one cache for each class, whatever name is passed.
template <class AssetT, class SettingsT>
class ResourceLoadedSettings : public SerializableWrapper<SettingsT> {
public:
    static engine::Ref<AssetT> GetInstance(std::string_view resourceName) {
        engine::Ref<AssetT>& instance = engine::Global<Slot>()._instance;
        if (!instance) instance = engine::Resources::Load<AssetT>(resourceName);
        return instance;
    }
    /// Null without such a resource.
    static const SettingsT* GetSettings(std::string_view resourceName) {
        const auto asset = GetInstance(resourceName);
        return asset ? &asset->_pData() : nullptr;
    }
    static bool Exists(std::string_view resourceName) { return static_cast<bool>(GetInstance(resourceName)); }
    static std::string LOG_TAG() { return "[ResourceLoadedSettings:" + FullTypeName(typeid(SettingsT)) + "] "; }

private:
    struct Slot {
        engine::Ref<AssetT> _instance;
    };
};

}  // namespace TavrinEngine
