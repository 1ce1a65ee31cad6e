#include "core/platform/AndroidHost.h"

#include "engine/base/Global.h"
#include "engine/platform/DeviceInfo.h"

namespace TavrinEngine {

namespace {

struct InstalledHost {
    std::unique_ptr<AndroidHost> host = std::make_unique<AndroidHost>();
};

}  // namespace

AndroidHost& AndroidHost::Current() { return *engine::Global<InstalledHost>().host; }

void AndroidHost::Install(std::unique_ptr<AndroidHost> host) { engine::Global<InstalledHost>().host = std::move(host); }

std::string AndroidHost::GetAndroidId() { return engine::Device().uniqueIdentifier; }

}  // namespace TavrinEngine
