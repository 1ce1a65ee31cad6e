/// Reads the pad and the arrow keys: moves the focus, marks it, and presses the focused button.
#pragma once

#include <optional>

#include "core/singletons/TavrinMonoSingleton.h"
#include "flow/BooleanStateRequests.h"
#include "flow/chart/ILocationHandler.h"
#include "ui/input/AnalogDpad.h"

namespace engine {
class Graphic;
}

/// A location or link switches it with "screenDpadNav": {"enabled": false}. A key acts only on a focus that the player
/// could see where it is when pressing it; any other it holds back, and the mark starts to show it.
class ScreenDpadNavManager : public TavrinMonoSingleton<ScreenDpadNavManager>, public ILocationHandler {
public:
    /// The focus marker.
    class ISelector {
    public:
        virtual ~ISelector() = default;
        virtual void SetVisible(bool wantVisible) = 0;
        virtual void SelectWidget(engine::Ref<engine::Graphic> widget) = 0;
    };

    struct FlowData {
        std::optional<bool> _isEnabled;
    };

    static void Describe(engine::Type<ScreenDpadNavManager>& type);
    static void RefreshElementAppearance(engine::Ref<engine::Graphic> element, bool hasFocusStateChanged);

    bool _pIsEnabled() const { return _isEnabled; }
    void DisableDpadNavigation(engine::Ref<engine::Object> source, int priority);
    void ReenableDpadNavigation(engine::Ref<engine::Object> source, int priority);
    void SetSelector(engine::Ref<ISelector> selector);
    void RefreshSelector();
    void RefreshFocusAppearance();
    bool _pIsJustPressedAction() const { return _isPressedAction && !_wasPressedAction; }
    void AttemptPressSelectedButton();
    /// The unscaled time at which a key was last held back, so that the mark can show that it came.
    float _pHeldBackTime() const { return _heldBackTime; }

    void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                        const JsonPtr& linkData, const JsonPtr& currentLocationData) override;
    int locationChangePriority() const override { return -6; }

private:
    static void ReadFlowData(const JsonPtr& data, FlowData& flowData);

    void OnInitialise() override;
    void OnFrame() override;
    void _pIsEnabled(bool isEnabled);
    void ProcessInput();
    void ProcessFlowData(const FlowData& flowData);
    void OnFocusChanged(engine::Ref<engine::Graphic> oldWidget, engine::Ref<engine::Graphic> newWidget);
    /// Once the frame is on the screen.
    void NoteShownFocus();
    /// In the clock's real seconds.
    bool WasFocusShownAt(double pressTime) const;

    engine::Ref<engine::SceneObject> _selectorObj;
    std::optional<BooleanStateRequests> _enableRequests;
    BooleanStateRequests::Context _flowContext{"flow"};
    AnalogDpad _analogDpad;
    bool _isPressedAction = false;
    bool _wasPressedAction = false;
    bool _isEnabled = false;
    engine::Ref<ISelector> _selector;
    engine::Ref<engine::Graphic> _shownFocus;  // as the last frame on the screen marked it
    double _shownSince = 0;                    // the clock's real seconds
    std::optional<double> _unseenHeldBack;     // when a key was held back while no focus was marked, as above
    float _heldBackTime = -1;
};
