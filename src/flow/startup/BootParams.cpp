/*
 * Finishes the boot-parameter step as soon as it starts, and keeps a flag for the whole run that
 * tells whether a RunFromMain component has woken.
 */
#include "flow/startup/BootParams.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace {

struct Statics {
    bool _didRunFromMain = false;
};

}  // namespace

void WebGLBootParams::Describe(Type<WebGLBootParams>& type) {
    type.Base<InitialisationObject>().Field("_editorBootParams", &WebGLBootParams::_editorBootParams);
}

void WebGLBootParams::startInitialising() { _currentState = InitialisationState::FINISHED; }

void WebGLBootParams::OnWake() {
    InitialisationObject::OnWake();
    Owner()->KeepAcrossScenes();
}

// Gives false, with a warning at each call, until the marker's OnWake has run, so asking too early
// looks like a start from elsewhere.
bool TavrinEngine::RunFromMain::_pDidRunFromMain() {
    if (!Global<Statics>()._didRunFromMain) Log::Warning("[RunFromMain] Did not run from Main");
    return Global<Statics>()._didRunFromMain;
}

void TavrinEngine::RunFromMain::OnWake() { Global<Statics>()._didRunFromMain = true; }
