/// The settings for showing the frame rate. It shows nothing itself, and hides its interface when it wakes.
#pragma once

#include "debug/profiling/FrameRateTracker.h"
#include "engine/gui/immediate/ImmediateGui.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
class WorldText;
}  // namespace engine

class DebugFPSDisplay : public engine::Component {
public:
    ENGINE_NESTED_ENUM(EDisplayType, NONE, IMMEDIATE_GUI, PLAIN_UI_TEXT, WORLD_TEXT, UI_TEXT);

    static constexpr float FPS_MEASURE_PERIOD_DEFAULT = 0.5f;
    static constexpr int FPS_DECIMAL_PLACES_DEFAULT = 0;

    static void Describe(engine::Type<DebugFPSDisplay>& type);
    /// In fractions of the screen, from its top left.
    static engine::Vector2 ScreenPointOf(engine::TextAnchor anchor);

    /// A rate of 0 while there is no tracker.
    std::string _pCurrentFpsString() const;

private:
    void OnWake() override;

    float _measurePeriod = FPS_MEASURE_PERIOD_DEFAULT;
    int _decimalPlaces = FPS_DECIMAL_PLACES_DEFAULT;
    EDisplayType _displayType = EDisplayType::IMMEDIATE_GUI;
    engine::TextAnchor _textAnchor = engine::TextAnchor::Top;
    engine::Vector2 _offsetNorm;
    int _fontSize = 40;
    engine::Color _textColour = engine::Color::White();
    engine::GuiSkin _skin;
    engine::Ref<engine::Text> _plainUiText;
    engine::Ref<engine::WorldText> _worldText;
    engine::Ref<engine::Text> _uiText;
    engine::Ref<engine::SceneObject> _uiRoot;
    std::optional<TavrinEngine::FrameRateTracker> _frameRateTracker;
};
