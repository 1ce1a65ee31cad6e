/*
 * Answers the events of ControllerFtue by switching groups of HUD objects and hints on and off.
 * Showing the screen during the tutorial adds the handlers, and leaving it removes them. The
 * game's start hides the controls, HUD groups and hints; the lessons then bring up what they need,
 * and OnShowHudFull shows the HUD groups together. For steering, the handlers choose between
 * on-screen buttons and a tilt picture by whether the gyroscope is enabled.
 */
#include "screens/hud/Screen_Ftue.h"

#include "actors/bike/ActorDataBike.h"
#include "engine/animation/Animator.h"
#include "engine/gui/RectTransform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "flow/FlowFacade.h"
#include "ride/GameController.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/selection/OrrinValet.h"
#include "ride/tutorial/ControllerFtue.h"
#include "screens/ScreenActions.h"
#include "screens/hud/Screen_HUD.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;
using namespace ScreenActions;

namespace {

constexpr int ANIMINT_DIRECTION = AnimatorHash("Direction");

void SetupHudBars() {
    if (const auto hud = Screen_HUD::_pInstance()) hud->SetupBars();
}

}  // namespace

void Screen_Ftue::Describe(Type<Screen_Ftue>& type) {
    type.Field("_movementControls", &Screen_Ftue::_movementControls)
        .Field("_lifeElements", &Screen_Ftue::_lifeElements)
        .Field("_energyElements", &Screen_Ftue::_energyElements)
        .Field("_specialElements", &Screen_Ftue::_specialElements)
        .Field("_studElements", &Screen_Ftue::_studElements)
        .Field("_toasterElements", &Screen_Ftue::_toasterElements)
        .Field("_weaponElements", &Screen_Ftue::_weaponElements)
        .Field("_distanceElements", &Screen_Ftue::_distanceElements)
        .Field("_allContent", &Screen_Ftue::_allContent)
        .Field("_movementTeachGyro", &Screen_Ftue::_movementTeachGyro)
        .Field("_movementTeachGyroPortrait", &Screen_Ftue::_movementTeachGyroPortrait)
        .Field("_movementTeachLeftButton", &Screen_Ftue::_movementTeachLeftButton)
        .Field("_movementTeachRightButton", &Screen_Ftue::_movementTeachRightButton)
        .Field("_attentionArrowDown", &Screen_Ftue::_attentionArrowDown)
        .Field("_ammoHighlightArrow", &Screen_Ftue::_ammoHighlightArrow)
        .Field("_energyHighlightArrow", &Screen_Ftue::_energyHighlightArrow)
        .Field("_attackTouch", &Screen_Ftue::_attackTouch)
        .Field("_swipeTouch", &Screen_Ftue::_swipeTouch)
        .Field("_transRangedBtnTouch", &Screen_Ftue::_transRangedBtnTouch)
        .Field("_transRangedBtn", &Screen_Ftue::_transRangedBtn)
        .Field("_defaultBike", &Screen_Ftue::_defaultBike);
}

void Screen_Ftue::SetElementsActive(bool isActive, const Elements& elements) {
    for (const auto element : elements) SetElementActive(isActive, element);
}

// Goes through Show, which ignores a missing object, so handlers may pass fields that the data
// leaves empty.
void Screen_Ftue::SetElementActive(bool isActive, Ref<SceneObject> element) { Show(element, isActive); }

void Screen_Ftue::OnWake() {
    // Without the landscape picture both animators stay null, and ShowTiltPicture then stops
    // before it sets a direction.
    if (!_movementTeachGyro) return;
    _moveTeachGyroAnimator = _movementTeachGyro->GetComponent<Animator>();
    if (_movementTeachGyroPortrait)
        _moveTeachGyroAnimatorPortrait = _movementTeachGyroPortrait->GetComponent<Animator>();
}

void Screen_Ftue::OnShowScreen() {
    // Outside the tutorial no handler is added and nothing on the overlay is changed.
    if (!ControllerFtue::_pFtueActive()) return;
    Report("START_FTUE_ORIENTATION", {{"ftueOrient", OrientationName()}});
    AddEventHooks();

    const bool isFirstRide = Facades<FlowFacade>::Instance()->CurrentLocation() == FLOW_LOCATION_START;
    // At the start location the content stays hidden until OnGameStart shows it; at any other
    // location it is visible at once.
    SetElementActive(!isFirstRide, _allContent);
    const auto valet = OrrinValet::_pInstance();
    // A valet that is already running is left alone, and the current bike is then not replaced
    // either.
    if (isFirstRide && valet && !valet->_pIsRunning()) {
        valet->MountBike();
        GameController::_pInstance()->_currentBike = _defaultBike;
    }
}

// The one list that pairs each plain event with its handler. Adding and removing both walk it, so
// a new lesson event entered here is also unhooked. _OnAiTeachPause carries an object and doesn't
// fit the signature, so both callers deal with it separately.
void Screen_Ftue::ForEachHook(const std::function<void(Event<>&, void (Screen_Ftue::*)())>& visit) {
    visit(ControllerFtue::_OnGameStart(), &Screen_Ftue::OnGameStart);
    visit(ControllerFtue::_OnMovementTeachStart(), &Screen_Ftue::OnMovementTeachStart);
    visit(ControllerFtue::_OnMovementTeachEnd(), &Screen_Ftue::OnMovementTeachEnd);
    visit(ControllerFtue::_OnAiTeachStart(), &Screen_Ftue::OnAiTeachStart);
    visit(ControllerFtue::_OnAiTeachEnd(), &Screen_Ftue::OnAiTeachEnd);
    visit(ControllerFtue::_OnMeleeTeachPause(), &Screen_Ftue::OnMeleeTeachPause);
    visit(ControllerFtue::_OnMeleeTeachEnd(), &Screen_Ftue::OnMeleeTeachEnd);
    visit(ControllerFtue::_OnRangedTeachStart(), &Screen_Ftue::OnRangedTeachStart);
    visit(ControllerFtue::_OnRangedTeachPause(), &Screen_Ftue::OnRangedTeachPause);
    visit(ControllerFtue::_OnRangedTeachEnd(), &Screen_Ftue::OnRangedTeachEnd);
    visit(ControllerFtue::_OnSpecialTeachStart(), &Screen_Ftue::OnSpecialTeachStart);
    visit(ControllerFtue::_OnSpecialTeachPause(), &Screen_Ftue::OnSpecialTeachPause);
    visit(ControllerFtue::_OnSpecialTeachEnd(), &Screen_Ftue::OnSpecialTeachEnd);
    visit(ControllerFtue::_OnShowHudFull(), &Screen_Ftue::OnShowHudFull);
}

void Screen_Ftue::AddEventHooks() {
    ForEachHook([this](Event<>& event, auto handler) { event.Add(this, handler); });
    ControllerFtue::_OnAiTeachPause().Add(this, &Screen_Ftue::OnAiTeachPause);
}

// Also runs when nothing was added, since OnExitScreen calls it without asking whether the
// tutorial was active.
void Screen_Ftue::RemoveEventHooks() {
    ForEachHook([this](Event<>& event, auto) { event.RemoveAll(this); });
    ControllerFtue::_OnAiTeachPause().RemoveAll(this);
}

// Leaves out the movement controls, because their visibility depends on the gyroscope and belongs
// to ShowControlsUnlessTilting.
void Screen_Ftue::SetHudActive(bool isActive) {
    for (const Elements* group : {&_lifeElements, &_energyElements, &_specialElements, &_toasterElements,
                                  &_weaponElements, &_distanceElements}) {
        SetElementsActive(isActive, *group);
    }
    SetElementActive(isActive, _transRangedBtn);
}

// The hand on the throw button is the ranged lesson's own, which takes it away itself.
void Screen_Ftue::HideHints() {
    HideSteeringHints();
    SetElementsActive(false, {_ammoHighlightArrow, _energyHighlightArrow, _attackTouch, _swipeTouch});
}

void Screen_Ftue::HideSteeringHints() {
    SetElementsActive(
        false, {_movementTeachLeftButton, _movementTeachRightButton, _movementTeachGyro, _movementTeachGyroPortrait});
    // The arrow is held by its RectTransform, so it has to be tested before its owner can be asked
    // for.
    if (_attentionArrowDown) SetElementActive(false, _attentionArrowDown->Owner());
}

// Shows the tilt picture for the way the screen is held. The direction matches the steering
// buttons: 1 for right, -1 for left, 0 for neither. It reaches the animator in landscape only; in
// portrait a flag is set instead.
void Screen_Ftue::ShowTiltPicture(int direction) {
    if (_controlsOnScreen) return;
    const bool isPortrait = Screen::IsPortrait();
    // Hides the landscape picture in case the screen was turned after it was shown; otherwise both
    // pictures would stand together.
    if (isPortrait) SetElementActive(false, _movementTeachGyro);
    if (Input::IsGyroscopeEnabled())
        SetElementActive(true, isPortrait ? _movementTeachGyroPortrait : _movementTeachGyro);

    if (!_moveTeachGyroAnimator) return;
    if (!isPortrait) {
        _moveTeachGyroAnimator->SetInteger(ANIMINT_DIRECTION, direction);
    } else if (_moveTeachGyroAnimatorPortrait) {
        _moveTeachGyroAnimatorPortrait->SetBool("OrientationPortrait", true);
    }
}

// Moves the arrow to where the marker appears on the screen, then shows it. Without a world camera
// the arrow is shown where it last was; without an enclosing RectTransform the call ends before
// showing it.
void Screen_Ftue::PointAt(Ref<SceneObject> marker) {
    if (!_attentionArrowDown) return;
    if (const auto camera = ControllerCamera::_pCamera()) {
        const auto area = _attentionArrowDown->Owner()->Parent()->GetComponentInParent<RectTransform>();
        if (!area) return;
        const auto uiCamera = Facades<ScreenFacade>::Instance()->_pMainUICamera();
        const Vector3 point = camera->WorldToScreenPoint(marker->Position());
        // Converts camera pixels to the units of the area around the arrow. With a camera 1000
        // pixels wide and an area 500 wide, a point at x 400 lands at 200.
        _attentionArrowDown->SetAnchoredPosition(
            {point.x * area->Width() / uiCamera->PixelWidth(), point.y * area->Height() / uiCamera->PixelHeight()});
    }
    SetElementActive(true, _attentionArrowDown->Owner());
}

void Screen_Ftue::OnGameStart() {
    _controlsOnScreen = false;
    SetElementsActive(false, _movementControls);
    SetHudActive(false);
    HideHints();
    // The content comes last, after its pieces are switched off, so that nothing appears ahead of
    // its lesson.
    SetElementActive(true, _allContent);
}

// Also hides: with the gyroscope enabled and _controlsOnScreen false, controls that were showing
// are switched off.
void Screen_Ftue::ShowControlsUnlessTilting() {
    SetElementsActive(_controlsOnScreen || !Input::IsGyroscopeEnabled(), _movementControls);
}

void Screen_Ftue::OnMovementTeachStart() {
    Report("FTUE_MOVEMENT_START");
    ShowControlsUnlessTilting();
    // The button hints follow the same condition as the controls, so that they don't mark buttons
    // that aren't there.
    if (_controlsOnScreen || !Input::IsGyroscopeEnabled()) {
        SetElementsActive(true, {_movementTeachLeftButton, _movementTeachRightButton});
    }
    // No side is asked for yet, so the picture gets the neutral direction.
    ShowTiltPicture(0);
}

void Screen_Ftue::OnMovementTeachEnd() {
    Report("FTUE_MOVEMENT_END");
    HideSteeringHints();
}

// A resumed tutorial skips the movement lesson, so the later lessons that it can start at bring the controls too.
void Screen_Ftue::OnAiTeachStart() {
    Report("FTUE_AI_START");
    ShowControlsUnlessTilting();
}

void Screen_Ftue::OnAiTeachPause(Ref<SceneObject> trans) {
    Report("FTUE_AI_PAUSE");
    // The hint is for the side away from the enemy. With the player at x 2 and the enemy at x 0
    // the enemy is on the left, so the right button and direction 1 are shown. An equal x counts
    // as an enemy on the right and gives the left button and -1.
    const bool isEnemyOnLeft = ActorDataBike::GetPositionOfPlayerBike().x > trans->Position().x;
    SetElementActive(true, isEnemyOnLeft ? _movementTeachRightButton : _movementTeachLeftButton);
    ShowTiltPicture(isEnemyOnLeft ? 1 : -1);
    PointAt(trans);
}

void Screen_Ftue::OnAiTeachEnd() {
    Report("FTUE_AI_END");
    // Clears both buttons, both pictures and the arrow, so it needn't know which side the pause
    // chose.
    HideSteeringHints();
}

void Screen_Ftue::OnMeleeTeachPause() {
    Report("FTUE_MELEE_PAUSE");
    // Stays up until OnMeleeTeachEnd, or until HideHints clears it.
    SetElementActive(true, _attackTouch);
}

void Screen_Ftue::OnMeleeTeachEnd() {
    Report("FTUE_MELEE_END");
    SetElementActive(false, _attackTouch);
}

void Screen_Ftue::OnRangedTeachStart() {
    Report("FTUE_RANGED_START");
    SetElementsActive(true, _weaponElements);
    SetElementActive(true, _ammoHighlightArrow);
}

void Screen_Ftue::OnRangedTeachPause() {
    Report("FTUE_RANGED_PAUSED");
    // The lesson's second step: the throw button and its hand take over from the ammo arrow that
    // the start put up.
    SetElementsActive(true, {_transRangedBtnTouch, _transRangedBtn});
    SetElementActive(false, _ammoHighlightArrow);
}

void Screen_Ftue::OnRangedTeachEnd() {
    Report("FTUE_RANGED_END");
    // The throw button and the weapon group are only lent to this lesson; OnShowHudFull brings
    // both back, without the hand.
    SetElementsActive(false, {_transRangedBtnTouch, _transRangedBtn});
    SetElementsActive(false, _weaponElements);
}

void Screen_Ftue::OnSpecialTeachStart() {
    Report("FTUE_SPECIAL_START");
    ShowControlsUnlessTilting();
    SetElementsActive(true, _energyElements);
    SetElementActive(true, _energyHighlightArrow);
    // Runs once the energy group has been switched on, and again when the lesson ends.
    SetupHudBars();
}

void Screen_Ftue::OnSpecialTeachPause() {
    Report("FTUE_SPECIAL_PAUSE");
    // The arrow at the energy gives way to the swipe hint, so the two steps of the lesson don't
    // show together.
    SetElementActive(false, _energyHighlightArrow);
    SetElementActive(true, _swipeTouch);
}

void Screen_Ftue::OnSpecialTeachEnd() {
    Report("FTUE_SPECIAL_END");
    // Only the hint goes. Unlike the weapon group after its lesson, the energy group stays on
    // screen.
    SetElementActive(false, _swipeTouch);
    SetupHudBars();
}

void Screen_Ftue::OnShowHudFull() {
    ShowControlsUnlessTilting();
    SetHudActive(true);
    // Clears any steering, ammo, energy, attack or swipe hint still showing, as when a lesson's
    // own end event didn't come.
    HideHints();
    SetupHudBars();
}
