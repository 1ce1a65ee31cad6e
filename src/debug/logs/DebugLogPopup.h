/// The popup that shows one logged problem, with its stack trace and the number of its repeats.
#pragma once

#include "debug/logs/DebugLogPopupController.h"
#include "engine/scene/Component.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace TavrinEngine::DebugTools {

// The controller knows this component only as an IPopup. Show must come before the button handlers
// for an answer to reach anyone.
class DebugLogPopup : public engine::Component, public DebugLogPopupController::IPopup {
public:
    using EPopupResult = DebugLogPopupController::EPopupResult;

    static void Describe(engine::Type<DebugLogPopup>& type);
    static engine::Ref<DebugLogPopup> _pInstance();

    // Read from the root object itself, so there is no second flag to keep in step. The root must
    // be set.
    bool _pIsShowing() const override { return _popupRoot->IsActive(); }
    void Show(const std::string& condition, const std::string& stackTrace, engine::LogType logType, int logCount,
              DebugLogPopupController::DOnPopupResult onResult, std::function<void()> onClosed) override;
    // Changes the number alone, so repeats can be counted while the message stays open.
    void UpdateLogCount(int logCount) override;

    void OnOkButtonPressed() { Close(EPopupResult::DO_SHOWING_THIS); }
    void OnSilenceButtonPressed() { Close(EPopupResult::DONT_SHOWING_THIS); }
    void OnSilenceAllButtonPressed() { Close(EPopupResult::DONT_SHOWING_ANY); }
    void OnCopyText();
    void OnCopyTextClose();

private:
    void OnWake() override;
    void Close(EPopupResult result);

    // Describe registers these references by name. Show uses those of the popup, the badges and
    // the texts without a check.
    engine::Ref<engine::SceneObject> _popupRoot;
    engine::Ref<engine::SceneObject> _typeBadge_Warning;
    engine::Ref<engine::SceneObject> _typeBadge_Error;
    engine::Ref<engine::SceneObject> _typeBadge_Assert;
    engine::Ref<engine::SceneObject> _typeBadge_Exception;
    engine::Ref<engine::Text> _conditionText;
    engine::Ref<engine::Text> _stackTraceText;
    engine::Ref<engine::Text> _countText;
    // These two may be empty, and then the copy handlers do nothing.
    engine::Ref<engine::SceneObject> _copyTextRoot;
    engine::Ref<engine::InputField> _copyText;

    // Set by Show and emptied by Close, so both are empty while no message waits for an answer.
    DebugLogPopupController::DOnPopupResult _onResult;
    std::function<void()> _onClosed;
};

}  // namespace TavrinEngine::DebugTools
