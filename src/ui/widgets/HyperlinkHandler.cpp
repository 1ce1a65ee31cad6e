/*
 * Finds the link under a click and passes its id on. Listeners of the instance's event come first,
 * then the overridable handler, which by default uses the shared opening function or, without one,
 * the platform.
 */
#include "ui/widgets/HyperlinkHandler.h"

#include "engine/gui/Text.h"
#include "engine/platform/Application.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

namespace TavrinEngine {
namespace {

struct LinkOpener {
    std::function<void(const std::string&)> _sOpenUrlOverride;
};

}  // namespace

void HyperlinkHandler::Describe(Type<HyperlinkHandler>& type) {
    type.Field("_tmpro", &HyperlinkHandler::_tmpro).Field("_uiCameraOverride", &HyperlinkHandler::_uiCameraOverride);
}

// Applies to all handlers at once; an empty function brings the platform's way back.
void HyperlinkHandler::SetOpenURLFunction(std::function<void(const std::string&)> function) {
    Global<LinkOpener>()._sOpenUrlOverride = std::move(function);
}

void HyperlinkHandler::DefaultHandleLink(const std::string& link) {
    // Works on a copy, so the function may replace itself while it runs.
    const auto open = Global<LinkOpener>()._sOpenUrlOverride;
    open ? open(link) : Application::OpenUrl(link);
}

void HyperlinkHandler::OnPointerClick(const PointerEvent& event) {
    if (!_tmpro) _tmpro = GetComponent<Text>();
    // An index of -1 means that the click hit no link.
    if (const int index = _tmpro->FindLinkAt(event.position); index != -1) HandleLink(_tmpro->LinkId(index));
}

void HyperlinkHandler::HandleLink(const std::string& link) {
    _OnHandleLink.IsEmpty() ? OnHandleLink(link) : _OnHandleLink(link);
}

Ref<Camera> HyperlinkHandler::_pCamera() const {
    const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    // Without a screen manager this returns the override even when it is null, so callers must
    // allow for null.
    return _uiCameraOverride || !facade ? _uiCameraOverride : facade->_pMainUICamera();
}

}  // namespace TavrinEngine
