/// How the application was started: its boot parameters, and whether from the main scene.
#pragma once

#include <optional>

#include "core/startup/InitialisationObject.h"

class BootParams {
public:
    /// This platform passes none.
    static std::optional<std::string> GetBootParam(const std::string& /*name*/, bool /*doValidate*/) { return {}; }
};

class WebGLBootParams : public InitialisationObject {
public:
    static constexpr const char* DEFAULT_EDITOR_BOOT_PARAMS = "lang=EN";

    static void Describe(engine::Type<WebGLBootParams>& type);

    void startInitialising() override;

private:
    void OnWake() override;

    std::string _editorBootParams = DEFAULT_EDITOR_BOOT_PARAMS;
};

namespace TavrinEngine {

/// Marks the main start scene.
class RunFromMain : public engine::Component {
public:
    /// Warns when it is false.
    static bool _pDidRunFromMain();

private:
    void OnWake() override;
};

}  // namespace TavrinEngine
