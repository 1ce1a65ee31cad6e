/// The row of parked bikes, and which of them are unlocked.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}
namespace GameDefines {
enum class ePlayerVehicleType;
}
class SelectableBike;

class ParkedVehiclesController : public engine::Component {
public:
    using VehicleType = GameDefines::ePlayerVehicleType;

    static constexpr const char* SAVE_DATA_KEY_UNLOCKED = "9UNamXtG";
    static constexpr const char* KEY_SELECTED_BIKE = "CurrentSelectedBike";

    static void Describe(engine::Type<ParkedVehiclesController>& type);

    static engine::Event<>& _pOnUnlockedVehiclesLoaded();
    /// Also raised when a vehicle is locked again.
    static engine::Event<VehicleType>& _pOnVehicleUnlocked();

    static void LoadPlayerUnlockedVehicles();
    /// Does not flush the store.
    static void SavePlayerUnlockedVehicles();
    static void ResetPlayerUnlockedVehicles();
    static bool IsVehicleUnlockedByPlayer(VehicleType type);
    static void SetVehicleUnlockedByPlayer(VehicleType type, bool wantUnlocked);

    bool IsVehicleUnlocked(int selectionIndex) const;
    bool IsVehicleUnlocked(VehicleType type) const;
    bool IsVehicleUnlockedByDefault(VehicleType type) const;
    void UnlockVehicle(int selectionIndex, bool playFx);
    void UnlockVehicle(VehicleType bikeType, bool playFx);

    /// None outside the row.
    engine::Ref<SelectableBike> BikeAt(int index) const;
    /// -1 when no parked bike has that type.
    int GetVehicleIndexFromType(VehicleType type) const;
    /// "None" outside the row.
    std::string GetVehicleIdFromIndex(int index) const;
    /// The index of the bike mounted last; 0 when none is stored or it is outside the row.
    int StoredSelection() const;

    void OnBikeIntroStart(int index);
    void SkipIntro(int index);

    /// In the carousel's order.
    std::vector<engine::Ref<SelectableBike>> _bikes;

private:
    void OnWake() override { LoadPlayerUnlockedVehicles(); }
    void PlayUnlockEffect(engine::Ref<SelectableBike> bike);

    std::vector<VehicleType> _defaultUnlockedVehicles;
    engine::Ref<engine::ParticleSystem> _pfxBikeUnlock;
};
