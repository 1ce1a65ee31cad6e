/// The tutorial's overlay on the HUD: it reveals the HUD piece by piece, and shows the hint of each lesson.
#pragma once

#include "actors/framework/ActorEnums.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "screens/ScreenFwd.h"

// Holds references to HUD objects that are assigned through Describe, and the handlers that switch
// them. The handlers are private and reached through events, so the order of the lessons is set by
// whoever raises those events, not here.
class Screen_Ftue : public engine::Component {
public:
    // Compared with the flow's current location to recognise the first ride.
    static constexpr const char* FLOW_LOCATION_START = "FtueStart";

    static void Describe(engine::Type<Screen_Ftue>& type);

    // Pair each call with OnExitScreen: the handlers added here hold this object until they are
    // removed.
    void OnShowScreen();
    void OnExitScreen() { RemoveEventHooks(); }

    // The HUD also shows these, as its hint for the special move.
    engine::Ref<engine::SceneObject> _energyHighlightArrow;
    engine::Ref<engine::SceneObject> _swipeTouch;

private:
    using Elements = std::vector<engine::Ref<engine::SceneObject>>;

    static void SetElementsActive(bool isActive, const Elements& elements);
    static void SetElementActive(bool isActive, engine::Ref<engine::SceneObject> element);
    // Static, and hands out member pointers without an object: the visitor binds them to its own
    // instance, or ignores them when it unhooks.
    static void ForEachHook(const std::function<void(engine::Event<>&, void (Screen_Ftue::*)())>& visit);

    void OnWake() override;
    void ShowControlsUnlessTilting();
    void AddEventHooks();
    void RemoveEventHooks();
    void SetHudActive(bool isActive);
    void HideHints();
    void HideSteeringHints();
    void ShowTiltPicture(int direction);
    // The marker is an object in the world, not on the screen; its position is projected through
    // the ride's camera.
    void PointAt(engine::Ref<engine::SceneObject> marker);

    void OnGameStart();
    void OnMovementTeachStart();
    void OnMovementTeachEnd();
    void OnAiTeachStart();
    void OnAiTeachPause(engine::Ref<engine::SceneObject> trans);
    void OnAiTeachEnd();
    void OnMeleeTeachPause();
    void OnMeleeTeachEnd();
    void OnRangedTeachStart();
    void OnRangedTeachPause();
    void OnRangedTeachEnd();
    void OnSpecialTeachStart();
    void OnSpecialTeachPause();
    void OnSpecialTeachEnd();
    void OnShowHudFull();

    // Kept apart from the HUD groups below, since tilting can take the place of these controls.
    Elements _movementControls;
    Elements _lifeElements;
    Elements _energyElements;
    Elements _specialElements;
    Elements _studElements;
    Elements _toasterElements;
    Elements _weaponElements;
    Elements _distanceElements;
    // Hidden at the start location until the game starts.
    engine::Ref<engine::SceneObject> _allContent;
    engine::Ref<engine::SceneObject> _movementTeachGyro;
    engine::Ref<engine::SceneObject> _movementTeachGyroPortrait;
    engine::Ref<engine::SceneObject> _movementTeachLeftButton;
    engine::Ref<engine::SceneObject> _movementTeachRightButton;
    // A RectTransform rather than an object, because PointAt sets its anchored position.
    engine::Ref<engine::RectTransform> _attentionArrowDown;
    engine::Ref<engine::SceneObject> _ammoHighlightArrow;
    engine::Ref<engine::SceneObject> _attackTouch;
    engine::Ref<engine::SceneObject> _transRangedBtnTouch;
    // The button itself, which returns with the full HUD; the field above is the lesson's hint for
    // it.
    engine::Ref<engine::SceneObject> _transRangedBtn;
    // Becomes the current bike when the first ride mounts the rider; the data can name another.
    GameDefines::ePlayerVehicleType _defaultBike = GameDefines::ePlayerVehicleType::ORRIN_BIKE;

    // Both animators are found in OnWake rather than assigned from data, and are null when their
    // picture is missing.
    engine::Ref<engine::Animator> _moveTeachGyroAnimator;
    engine::Ref<engine::Animator> _moveTeachGyroAnimatorPortrait;
    bool _controlsOnScreen = false;
};
