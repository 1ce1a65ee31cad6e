/*
 * Keeps one global list of the vehicle types the player has unlocked, shared by all instances
 * through ParkedStatics, and answers lock questions for the bikes in this row. Waking reloads the
 * list from the key-value store; SetVehicleUnlockedByPlayer changes it, writes it back and then
 * raises the event. A type counts as unlocked when it is in that list or in the component's own
 * default list, and the defaults are not written to the store by themselves.
 */
#include "ride/selection/ParkedVehiclesController.h"

#include <algorithm>

#include "actors/bike/SelectableBike.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/reflection/Type.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;
using Parked = ParkedVehiclesController;

namespace {

// In the store each type's number is followed by one of these letters, chosen at random.
constexpr char SAVE_DATA_SEPARATOR_CHAR_MIN = 'a';
constexpr char SAVE_DATA_SEPARATOR_CHAR_MAX = 'f';
constexpr size_t INITIAL_STRING_BUILDER_CAPACITY = 32;

struct ParkedStatics {
    std::vector<Parked::VehicleType> _sPlayerUnlockedVehicles;
    Event<> _onUnlockedVehiclesLoaded;
    Event<Parked::VehicleType> _onVehicleUnlocked;
};

std::vector<Parked::VehicleType>& Unlocked() { return Global<ParkedStatics>()._sPlayerUnlockedVehicles; }

}  // namespace

void Parked::Describe(Type<Parked>& type) {
    type.Field("_bikes", &Parked::_bikes)
        .Field("_defaultUnlockedVehicles", &Parked::_defaultUnlockedVehicles)
        .Field("_pfxBikeUnlock", &Parked::_pfxBikeUnlock);
}

Event<>& Parked::_pOnUnlockedVehiclesLoaded() { return Global<ParkedStatics>()._onUnlockedVehiclesLoaded; }
Event<Parked::VehicleType>& Parked::_pOnVehicleUnlocked() { return Global<ParkedStatics>()._onVehicleUnlocked; }

// Turns all six separator letters into one before splitting, so "3c7f" becomes "3a7a" and yields
// types 3 and 7.
void Parked::LoadPlayerUnlockedVehicles() {
    std::string text = KeyValueStore::GetString(SAVE_DATA_KEY_UNLOCKED);
    std::ranges::replace_if(
        text, [](char c) { return c >= SAVE_DATA_SEPARATOR_CHAR_MIN && c <= SAVE_DATA_SEPARATOR_CHAR_MAX; },
        SAVE_DATA_SEPARATOR_CHAR_MIN);
    // The list outlives any single component, so without this a second load would append every
    // type again.
    Unlocked().clear();
    for (const std::string& piece : Split(text, SAVE_DATA_SEPARATOR_CHAR_MIN)) {
        // A piece that does not parse as a number is dropped and the rest still load.
        if (const auto value = TryParseInt(piece)) Unlocked().push_back(static_cast<VehicleType>(*value));
    }
    _pOnUnlockedVehiclesLoaded()();
}

void Parked::SavePlayerUnlockedVehicles() {
    std::string text;
    text.reserve(INITIAL_STRING_BUILDER_CAPACITY);
    for (const VehicleType type : Unlocked()) {
        text += std::to_string(static_cast<int>(type));
        // The + 1 is there so that the last letter can be drawn too. The last number also gets a
        // separator, and equal lists may be saved as different texts.
        text += static_cast<char>(Random::Range(SAVE_DATA_SEPARATOR_CHAR_MIN, SAVE_DATA_SEPARATOR_CHAR_MAX + 1));
    }
    KeyValueStore::SetString(SAVE_DATA_KEY_UNLOCKED, text);
}

// Raises neither event, and types unlocked by default stay unlocked.
void Parked::ResetPlayerUnlockedVehicles() {
    Unlocked().clear();
    SavePlayerUnlockedVehicles();
}

bool Parked::IsVehicleUnlockedByPlayer(VehicleType type) { return std::ranges::count(Unlocked(), type) > 0; }

void Parked::SetVehicleUnlockedByPlayer(VehicleType type, bool wantUnlocked) {
    // Asking for the state a type already has neither saves nor raises the event, and it keeps
    // this method from adding a duplicate.
    if (IsVehicleUnlockedByPlayer(type) == wantUnlocked) return;
    if (wantUnlocked) {
        Unlocked().push_back(type);
    } else {
        // The early return guarantees that the type is in the list, so find cannot yield the end
        // iterator, which erase must not be given.
        Unlocked().erase(std::ranges::find(Unlocked(), type));
    }
    SavePlayerUnlockedVehicles();
    _pOnVehicleUnlocked()(type);
}

// An index outside the row, or an empty slot, reads as locked.
bool Parked::IsVehicleUnlocked(int selectionIndex) const {
    const auto bike = BikeAt(selectionIndex);
    return bike && IsVehicleUnlocked(bike->_pVehicleType());
}

bool Parked::IsVehicleUnlocked(VehicleType type) const {
    return IsVehicleUnlockedByDefault(type) || IsVehicleUnlockedByPlayer(type);
}

bool Parked::IsVehicleUnlockedByDefault(VehicleType type) const {
    return std::ranges::count(_defaultUnlockedVehicles, type) > 0;
}

// The effect does not depend on the lock state, so it plays even for a bike that was unlocked
// before.
void Parked::UnlockVehicle(int selectionIndex, bool playFx) {
    const auto bike = BikeAt(selectionIndex);
    if (playFx) PlayUnlockEffect(bike);
    SetVehicleUnlockedByPlayer(bike->_pVehicleType(), true);
}

void Parked::UnlockVehicle(VehicleType bikeType, bool playFx) {
    // A type without a parked bike gives index -1 and then a null bike; the effect plays where it
    // already stands and the type is still unlocked.
    if (playFx) PlayUnlockEffect(BikeAt(GetVehicleIndexFromType(bikeType)));
    SetVehicleUnlockedByPlayer(bikeType, true);
}

void Parked::PlayUnlockEffect(Ref<SelectableBike> bike) {
    if (!_pfxBikeUnlock) return;
    if (bike) _pfxBikeUnlock->Owner()->SetPosition(bike->Owner()->Position());
    _pfxBikeUnlock->Play();
}

Ref<SelectableBike> Parked::BikeAt(int index) const {
    return index >= 0 && index < std::ssize(_bikes) ? _bikes[index] : nullptr;
}

int Parked::GetVehicleIndexFromType(VehicleType type) const {
    for (int index = 0; index < std::ssize(_bikes); ++index) {
        if (_bikes[index] && _bikes[index]->_pVehicleType() == type) return index;
    }
    return -1;
}

std::string Parked::GetVehicleIdFromIndex(int index) const { return BikeAt(index) ? BikeAt(index)->_pId() : "None"; }

// With 5 bikes a stored 7 finds no bike and falls back to 0, as does the index of an empty slot.
int Parked::StoredSelection() const {
    const int index = KeyValueStore::GetInt(KEY_SELECTED_BIKE);
    return BikeAt(index) ? index : 0;
}

void Parked::OnBikeIntroStart(int index) { BikeAt(index)->PlayIntro(); }
void Parked::SkipIntro(int index) { BikeAt(index)->SkipIntro(); }
