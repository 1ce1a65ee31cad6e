/*
 * Shows one log message in the popup's widgets and hands the user's answer back through two
 * callbacks. On waking, the component claims the single place for its type and registers with
 * DebugLogPopupController, which then calls Show. The button handlers all end in Close. The copy
 * panel only repeats the shown texts and has no part in the answer.
 */
#include "debug/logs/DebugLogPopup.h"

#include "core/singletons/Singleton.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/gui/controls/InputField.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace TavrinEngine::DebugTools {

void DebugLogPopup::Describe(Type<DebugLogPopup>& type) {
    using Self = DebugLogPopup;
    type.Field("_popupRoot", &Self::_popupRoot)
        .Field("_typeBadge_Warning", &Self::_typeBadge_Warning)
        .Field("_typeBadge_Error", &Self::_typeBadge_Error)
        .Field("_typeBadge_Assert", &Self::_typeBadge_Assert)
        .Field("_typeBadge_Exception", &Self::_typeBadge_Exception)
        .Field("_conditionText", &Self::_conditionText)
        .Field("_stackTraceText", &Self::_stackTraceText)
        .Field("_countText", &Self::_countText)
        .Field("_copyTextRoot", &Self::_copyTextRoot)
        .Field("_copyText", &Self::_copyText)
        .Method("OnOkButtonPressed", &Self::OnOkButtonPressed)
        .Method("OnSilenceButtonPressed", &Self::OnSilenceButtonPressed)
        .Method("OnSilenceAllButtonPressed", &Self::OnSilenceAllButtonPressed)
        .Method("OnCopyText", &Self::OnCopyText)
        .Method("OnCopyTextClose", &Self::OnCopyTextClose);
}

Ref<DebugLogPopup> DebugLogPopup::_pInstance() { return Global<Singleton<DebugLogPopup>>()._pInstance(); }

void DebugLogPopup::OnWake() {
    // A copy that cannot take the place destroys itself before it registers, so the controller
    // keeps the popup it has.
    if (!Global<Singleton<DebugLogPopup>>().Set(this)) return Destroy(this);
    DebugLogPopupController::_pPopup(this);
}

void DebugLogPopup::Show(const std::string& condition, const std::string& stackTrace, LogType logType, int logCount,
                         DebugLogPopupController::DOnPopupResult onResult, std::function<void()> onClosed) {
    _conditionText->SetText(condition);
    _stackTraceText->SetText(stackTrace);
    _typeBadge_Warning->SetActive(logType == LogType::Warning);
    _typeBadge_Error->SetActive(logType == LogType::Error);
    _typeBadge_Assert->SetActive(logType == LogType::Assert);
    _typeBadge_Exception->SetActive(logType == LogType::Exception);
    UpdateLogCount(logCount);
    _onResult = std::move(onResult);
    _onClosed = std::move(onClosed);
    _popupRoot->SetActive(true);
}

void DebugLogPopup::UpdateLogCount(int logCount) { _countText->SetText(ToText(logCount)); }

void DebugLogPopup::Close(EPopupResult result) {
    // Both callbacks leave the fields before either runs, because onClosed may call Show for the
    // next message and fill them again. A second press finds them empty and reports nothing.
    const auto onResult = std::exchange(_onResult, nullptr);
    const auto onClosed = std::exchange(_onClosed, nullptr);
    // The result goes first, while the controller still holds the message it belongs to.
    if (onResult) onResult(result);
    // Hidden before onClosed: the controller throws if the popup still shows when the next message
    // comes, and hiding it later would hide that message.
    _popupRoot->SetActive(false);
    if (onClosed) onClosed();
}

void DebugLogPopup::OnCopyText() {
    if (!_copyTextRoot || !_copyText) return;
    _copyText->SetText(_conditionText->GetText() + "\n\n" + _stackTraceText->GetText());
    _copyText->SetReadOnly(true);
    _copyText->SetContent(InputContent::Standard);
    _copyText->SetMultiLine(true);
    _copyTextRoot->SetActive(true);
}

void DebugLogPopup::OnCopyTextClose() {
    if (_copyTextRoot) _copyTextRoot->SetActive(false);
}

}  // namespace TavrinEngine::DebugTools
