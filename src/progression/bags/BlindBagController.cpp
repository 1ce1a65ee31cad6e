/*
 * Lets the player tear a bag open by dragging along a cut between two handles. Each active frame
 * reads the pointer: a press starts a drag if a ray through it hits near the tear front, a held
 * drag moves the tear through Peel, and letting go marks where to resume. _shapeValue holds the
 * progress, 0 for closed, and drives the mesh's blend shape. Passing the opening point raises
 * _onOpen, as does TapToOpenBlindBag, and DoReset closes the bag for another round.
 */
#include "progression/bags/BlindBagController.h"

#include "core/extensions/AnimationExtensions.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"
#include "progression/Surroundings.h"
#include "progression/analytics/ProjectAnalyticsFacade.h"
#include "ride/tutorial/AdvancedFtueController.h"

using namespace engine;

namespace {

using FtueState = AdvancedFtueController::FtueState;

// The tear stops just past the point of opening, so that a bag opens once.
constexpr float OpenAbove = 0.98f;
constexpr float FullyTorn = 0.981f;

struct BlindBagEvents {
    Event<> _onOpen;
};

/// A screen point within the largest square in the middle of the screen.
Vector2 SquareViewportPoint(Vector2 point) {
    // On a screen of 1080 by 1920 the side is 1080 and the square starts at y 420, so the point
    // (540, 960) gives (0.5, 0.5). Points outside are clamped to the nearest edge.
    const Vector2 screen = Screen::Size();
    const float side = std::min(screen.x, screen.y);
    return {Clamp01((point.x - (screen.x - side) / 2) / side), Clamp01((point.y - (screen.y - side) / 2) / side)};
}

}  // namespace

void BlindBagController::Describe(Type<BlindBagController>& type) {
    type.Field("_gizmosize", &BlindBagController::_gizmosize)
        .Field("_dragTreshold", &BlindBagController::_dragTreshold)
        .Field("_isActive", &BlindBagController::_isActive)
        .Field("_meshRenderer", &BlindBagController::_meshRenderer)
        .Field("_mask", &BlindBagController::_mask)
        .Field("_curve", &BlindBagController::_curve)
        .Field("_left", &BlindBagController::_left)
        .Field("_rigth", &BlindBagController::_rigth)
        .Field("_blindCamera", &BlindBagController::_blindCamera)
        .Field("_targetRawImage", &BlindBagController::_targetRawImage)
        .Field("_ftueSwipePrompt", &BlindBagController::_ftueSwipePrompt)
        .Field("_ftueCutLine", &BlindBagController::_ftueCutLine)
        .Field("_tearHint", &BlindBagController::_tearHint)
        .Field("_tearHintMarker", &BlindBagController::_tearHintMarker)
        .Method("DoReset", &BlindBagController::DoReset)
        .Method("TapToOpenBlindBag", &BlindBagController::TapToOpenBlindBag);
}

Event<>& BlindBagController::_onOpen() { return Global<BlindBagEvents>()._onOpen; }

void BlindBagController::OnWake() {
    _shapeValue = 0;
    _isDragging = false;
}

void BlindBagController::OnStart() { ShowHints(AdvancedFtueController::IsIn(FtueState::BEGIN)); }

void BlindBagController::DoReset() {
    _view.Connect(_blindCamera, _targetRawImage, TARGET_RESOLUTION);
    OnWake();
    PlayTearHint(true);
}

void BlindBagController::TapToOpenBlindBag() {
    Log::Info("clicked");
    Vibrator::Vibrate();
    _onOpen()();
    FinishTutorialStep();
}

bool BlindBagController::CloseEnoughToHandle() const {
    // With the tear at 0.5 and a threshold of 0.2, a press between 0.3 and 0.7 of the cut will do.
    return std::abs(_shapeValue - _fingerPositionNormalized) < _dragTreshold;
}

void BlindBagController::OnFrame() {
    if (!_isActive) return;
    const Vector2 pointer = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        // The area test comes first because it sets the finger position that CloseEnoughToHandle
        // compares.
        if (IsMouseIsTriggerArea() && CloseEnoughToHandle()) {
            _isDragging = true;
            Surroundings::PlaySound("UI_BagTear");
        }
    } else if (Input::GetMouseButton(0) && _isDragging) {
        // Moves to the left do not close the tear, but they still update the previous position, so
        // the next move right counts from there.
        if (pointer.x > _mousePreviousPos.x) Peel(pointer.x - _mousePreviousPos.x);
    } else if (std::exchange(_isDragging, false)) {
        // Reached once per drag, as the exchange has just cleared the flag.
        MarkTearFront();
    }
    _meshRenderer->SetBlendShapeWeight(0, _curve.Evaluate(_shapeValue) * 100);
    _mousePreviousPos = {pointer.x, pointer.y, 0};
    if (Gizmos::AreVisible()) Gizmos::DrawSphere(_targetHit, _gizmosize);
}

bool BlindBagController::IsMouseIsTriggerArea() {
    const Ray ray = _blindCamera->ViewportPointToRay(SquareViewportPoint(Input::MousePosition()));
    Gizmos::DrawDebugLine(ray.origin, ray.GetPoint(_blindCamera->FarClip()), Color::Red(), 3);
    const auto hit = Physics::Raycast(ray, Infinity, _mask);
    if (!hit) return false;
    _targetHit = hit->point;
    const Vector3 cut = _rigth->Position() - _left->Position();
    // Projects the hit onto the cut: 0 at the left handle, 1 at the right. With a cut 4 long and a
    // hit 1 along it, that is 4 / 16 = 0.25. The handles must lie apart, or the divisor is 0.
    _fingerPositionNormalized = Dot(_targetHit - _left->Position(), cut) / Dot(cut, cut);
    return true;
}

void BlindBagController::Peel(float dx) {
    if (_shapeValue > OpenAbove) return;
    // In the screen's pixels, as the finger is, and not in the texture's.
    const float cutWidth = (_blindCamera->WorldToViewportPoint(_rigth->Position()).x -
                            _blindCamera->WorldToViewportPoint(_left->Position()).x) *
                           static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    Vibrator::Vibrate();
    PlayTearHint(false);
    // A move of 40 pixels over a cut 800 wide adds 0.05. From 0.96 the sum is clamped to 0.981,
    // which opens the bag, and later calls return at the top.
    _shapeValue = Clamp(_shapeValue + dx / cutWidth, 0, FullyTorn);
    if (_shapeValue > OpenAbove) _onOpen()();
    // Called after a partial tear too, so the first pull already ends the tutorial step.
    FinishTutorialStep();
}

void BlindBagController::ShowHints(bool isShown) {
    if (_ftueSwipePrompt) _ftueSwipePrompt->SetActive(isShown);
    if (_ftueCutLine) _ftueCutLine->SetActive(isShown);
}

void BlindBagController::PlayTearHint(bool isPlaying) {
    if (_tearHintMarker) _tearHintMarker->SetActive(isPlaying);
    // Peel calls this at each move, so a hint already in the wanted state is left alone.
    if (!_tearHint || _tearHint->IsAnyPlaying() == isPlaying) return;
    isPlaying ? Extensions::RewindAndPlay(_tearHint) : Extensions::SetToFirstFrameOfAnim(_tearHint);
}

void BlindBagController::MarkTearFront() {
    if (!_tearHintMarker || _shapeValue <= 0 || _shapeValue > OpenAbove) return;
    Vector3 front = Lerp(_left->LocalPosition(), _rigth->LocalPosition(), _shapeValue);
    front.z = _tearHintMarker->LocalPosition().z;
    _tearHintMarker->SetLocalPosition(front);
    _tearHintMarker->SetLocalScale(Vector3::One());
    _tearHintMarker->SetActive(true);
}

void BlindBagController::FinishTutorialStep() {
    if (!AdvancedFtueController::IsIn(FtueState::BEGIN)) return;
    ShowHints(false);
    AdvancedFtueController::_pInstance()->SetState(FtueState::OPENED_BLIND_BAG);
    ProjectAnalyticsFacade::LegacyCustomEvent("FTUE2.0_3", {{"BlindBagOpen", true}});
}
