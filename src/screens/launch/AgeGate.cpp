/*
 * Finds out the player's age and sends the player on to the tutorial or the game.
 * AgeGateController reads the stored age in OnWake; when Init finds a usable one it calls
 * OnAgeSelected at once, and no wheel is built. Otherwise CreateButtons fills a wheel, which keys,
 * mouse wheel and typed digits turn in OnFrame. The entry in focus supplies _age, and the submit
 * button works only while that is a real age.
 */
#include "screens/launch/AgeGate.h"

#include "core/defines/GlobalDefines.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "engine/gui/controls/Button.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/widgets/EquipSlotButton.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/tutorial/ControllerFtue.h"
#include "screens/ScreenActions.h"

using namespace engine;
using namespace ScreenActions;
using GameDefines::GlobalDefines;

namespace {

constexpr const char* ForceTutorialKey = "FORCE_FTUE";
constexpr float EntrySpacing = 200;
constexpr float RepeatDelay = 0.4f;     // seconds a key is held before the wheel turns on by itself
constexpr float RepeatInterval = 0.1f;  // seconds between those turns
constexpr float AxisPressed = 0.5f;
constexpr float TypingPause = 1;   // seconds after which a digit begins another age
constexpr float RollPause = 0.3f;  // seconds without a notch after which the mouse wheel's roll is a new one

constexpr int NoAgeEntry = GlobalDefines::AGE_MAX;  // the last, at the top of the wheel

bool IsAge(int age) { return age >= GlobalDefines::AGE_MIN && age <= GlobalDefines::AGE_MAX; }

}  // namespace

void AgeButton::Describe(Type<AgeButton>& type) {
    type.Field("_title", &AgeButton::_title)
        .Field("_bg", &AgeButton::_bg)
        .Field("_colorHighlight", &AgeButton::_colorHighlight)
        .Field("_colorStandard", &AgeButton::_colorStandard);
    type.Method("OnClicked", &AgeButton::OnClicked);
}

// The oldest age stands for itself and everything above, hence its "+". An age out of range gets
// an empty title, except NO_AGE, which shows dashes and starts highlighted because the wheel
// starts on it.
void AgeButton::Init(int age) {
    _age = age;
    if (IsAge(age)) {
        _title->SetText(ToText(age) + (age == GlobalDefines::AGE_MAX ? "+" : ""));
    } else {
        _title->SetText(age == NO_AGE ? "----" : "");
    }
    SetStatus(age == NO_AGE);
}

void AgeButton::SetStatus(bool status) {
    _active = status;
    Show(_bg, false);
    _title->SetColor(status ? _colorHighlight : _colorStandard);
    _title->Owner()->SetLocalScale(Vector3(1, 1, 1) * (status ? 1 : 0.7f));
}

void AgeButton::OnClicked() {
    if (_onClicked) _onClicked(this);
}

void AgeGateController::Describe(Type<AgeGateController>& type) {
    type.Field("_scrollingPanel", &AgeGateController::_scrollingPanel)
        .Field("_ageButtonPrefab", &AgeGateController::_ageButtonPrefab)
        .Field("_center", &AgeGateController::_center)
        .Field("_buttonSubmit", &AgeGateController::_buttonSubmit);
    type.Method("OnAgeSelected", &AgeGateController::OnAgeSelected)
        .Method("ScrollUp", &AgeGateController::ScrollUp)
        .Method("ScrollDown", &AgeGateController::ScrollDown);
}

void AgeGateController::OnWake() {
    _age = GlobalDefines::_pPlayerAge();
    // Cleared on waking, before Init, which sets it to "true" again for a kid's stored age.
    KeyValueStore::SetString(ForceTutorialKey, "false");
}

void AgeGateController::Init() {
    if (_age < GlobalDefines::AGE_MIN) {
        // A provisional value: the first OnFrame replaces it with that of the focused entry, which
        // is NO_AGE at the start.
        _age = GlobalDefines::MAX_AGE_MID;
        ControllerFtue::ResetFtueBeforeFlowReachesIt();
        KeyValueStore::SetInt(GlobalDefines::SAVE_KEY_NEWV, 1);
        return CreateButtons();
    }
    // The stored age is from the kid range, so the tutorial is reset and forced. OnAgeSelected
    // below removes the UPGRADE_WAS_KID mark only for an age above MAX_AGE_MID.
    if (_age <= GlobalDefines::MAX_AGE_KID) {
        KeyValueStore::SetString(ForceTutorialKey, "true");
        KeyValueStore::SetInt(GlobalDefines::UPGRADE_WAS_KID, 1);
        ControllerFtue::ResetFtueBeforeFlowReachesIt();
    }
    // Without this key the data comes from before the present save format, so the slots are
    // opened. The first launch writes the key above and therefore skips this step next time.
    if (!KeyValueStore::HasKey(GlobalDefines::SAVE_KEY_NEWV)) {
        if (!KeyValueStore::HasKey(EquipSlotButton::UPGRADED_SLOT)) GlobalDefines::_upgradeOld() = true;
        OpenSlotsOfOlderVersion();
    }
    _hasAge = true;
    OnAgeSelected();
    ExperienceManager::_pInstance()->GainXp(0);
}

void AgeGateController::CreateButtons() {
    // Ages fall as the index and the height rise: entry 0 is AGE_MAX, entry 3 is AGE_MAX - 3, and
    // the entry at index AGE_MAX is the dashes. TurnToTypedAge and NoAgeEntry depend on this
    // layout.
    for (int k = 0; k <= GlobalDefines::AGE_MAX; k++) {
        const auto entry = Instantiate(_ageButtonPrefab, _scrollingPanel->Owner());
        entry->SetLocalPosition({0, EntrySpacing * k, 0});
        entry->SetLocalScale({1, 1, 1});
        entry->GetComponent<AgeButton>()->Init(k < GlobalDefines::AGE_MAX ? GlobalDefines::AGE_MAX - k
                                                                          : AgeButton::NO_AGE);
        Extensions::EnsureComponent<CanvasGroup>(entry);
        _buttons.push_back(entry);
    }
    _verticalScroller = std::make_unique<VerticalPicker>(_scrollingPanel, _buttons, _center);
    _verticalScroller->Start();
    _verticalScroller->SnapToElement(NoAgeEntry);
}

void AgeGateController::OnFrame() {
    // With a stored age there are no entries and no picker, and the code below needs both.
    if (_buttons.empty()) return;
    TurnByKeys();
    TurnByMouseWheel();
    TurnToTypedAge();
    _verticalScroller->Update();
    OnAgeTarget(_verticalScroller->FocusedIndex());
}

void AgeGateController::TurnByKeys() {
    const float axis = Input::GetAxis("Vertical");
    const int turn = axis > AxisPressed ? 1 : axis < -AxisPressed ? -1 : 0;
    // A press, a release or a change of direction restarts the timing, so the next turn comes at
    // once.
    if (std::exchange(_heldTurn, turn) != turn) {
        _heldTime = 0;
        _nextTurnTime = 0;
    }
    if (turn == 0) return;
    // Held from 0 seconds, a key turns the wheel at 0, 0.4, 0.5, 0.6 and so on. _nextTurnTime is 0
    // only at the first of these, which is why that turn alone may go round.
    if (_heldTime >= _nextTurnTime) {
        Turn(turn, _nextTurnTime == 0);
        _nextTurnTime += _nextTurnTime == 0 ? RepeatDelay : RepeatInterval;
    }
    _heldTime += Time::UnscaledDelta();
}

void AgeGateController::TurnByMouseWheel() {
    const float rolled = Input::MouseScrollDelta().y;
    if (rolled == 0) return;
    const float now = Time::UnscaledNow();
    bool isFresh = now - std::exchange(_rolledTime, now) > RollPause;
    // Fractions add up until they make a whole notch: three rolls of 0.4 turn the wheel once and
    // leave 0.2. Only the first notch of a fresh roll may go round.
    for (_wheelNotches += rolled; std::abs(_wheelNotches) >= 1; isFresh = false) {
        const int notch = _wheelNotches > 0 ? 1 : -1;
        Turn(notch, isFresh);
        _wheelNotches -= static_cast<float>(notch);
    }
}

void AgeGateController::TurnToTypedAge() {
    std::string digits;
    std::ranges::copy_if(Input::TypedText(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    if (digits.empty()) return;
    const float now = Time::UnscaledNow();
    // A pause of over a second, or two digits already typed, begins a new age.
    if (now - std::exchange(_typedTime, now) > TypingPause || _typedAge.size() >= 2) _typedAge.clear();
    // Typing 1 and then 2 glides first to 1 and then to 12, each held within AGE_MIN and AGE_MAX.
    _typedAge = (_typedAge + digits).substr(0, 2);
    if (std::stoi(_typedAge) == 0) return;  // the first of "07"
    const int age = std::clamp(std::stoi(_typedAge), GlobalDefines::AGE_MIN, GlobalDefines::AGE_MAX);
    _verticalScroller->GlideToElement(GlobalDefines::AGE_MAX - age);
}

void AgeGateController::OnAgeTarget(int target) {
    // Starts at -1, so the first focused entry counts as a change and sets _age, the highlights
    // and the submit button.
    if (std::exchange(_previousTarget, target) == target) return;
    for (int i = 0; i < std::ssize(_buttons); i++) {
        const auto entry = _buttons[i]->GetComponent<AgeButton>();
        if (i == target) _age = entry->Age();
        entry->SetStatus(i == target);
    }
    // On the dashes _age is 999, which is no age, so the player cannot submit before choosing one.
    _buttonSubmit->SetInteractable(IsAge(_age));
}

void AgeGateController::ScrollUp() { Turn(1, true); }
void AgeGateController::ScrollDown() { Turn(-1, true); }

void AgeGateController::Turn(int older, bool mayGoRound) {
    // The scroll methods are bound by name and can be called before CreateButtons has made the
    // picker.
    if (!_verticalScroller) return;
    // Nothing is younger than no age, so from there the wheel comes round to the oldest rather than stand still.
    if (older < 0 && mayGoRound && _verticalScroller->TargetIndex() == NoAgeEntry)
        return _verticalScroller->SnapToElement(0);
    older > 0 ? _verticalScroller->ScrollUp() : _verticalScroller->ScrollDown();
}

// Serves both the submit button and Init's stored age. The report goes by the age as chosen, so it
// must precede the raise to MAX_AGE_MID below, from which no younger age gets through to SetAge.
void AgeGateController::OnAgeSelected() {
    if (_age <= 0) return;
    const bool isAdvanced = _age > GlobalDefines::MAX_AGE_MID;
    Report("Selected_Age", {{"Age", std::string(isAdvanced ? "16+" : "1-15")}});
    if (isAdvanced) KeyValueStore::DeleteKey(GlobalDefines::UPGRADE_WAS_KID);
    _age = std::max(_age, GlobalDefines::MAX_AGE_MID);
    ControllerGameFeatures::SetAge(_age);
    Follow(ControllerFtue::_pFtueActive() ? "Ftue" : "Play");
}

void Screen_AgeGate::Describe(Type<Screen_AgeGate>& type) {
    type.Base<ScreenBase>().Field("_ageGateController", &Screen_AgeGate::_ageGateController);
}

void Screen_AgeGate::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // Last, because with a stored age Init already follows the way out of this screen.
    _ageGateController->Init();
}

void Screen_AgeGate::OnExitScreen() {
    ScreenBase::OnExitScreen();
    Destroy(Owner());
    Resources::ReleaseUnused();
}
