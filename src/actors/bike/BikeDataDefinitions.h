/// The catalogue of the player's bikes.
#pragma once

#include <map>

#include "actors/framework/ActorEnums.h"
#include "core/singletons/TavrinScriptableSingleton.h"

struct BikeData {
    static void Describe(engine::Type<BikeData>& type);

    std::string _pID;
    GameDefines::ePlayerVehicleType _pType = GameDefines::ePlayerVehicleType::INVALID;
    int _pCost = 0;  // studs
};

class BikeDataDefinitions : public TavrinScriptableSingleton<BikeDataDefinitions> {
public:
    static void Describe(engine::Type<BikeDataDefinitions>& type);

    /// The first entry with that id; without one, false and an INVALID entry.
    bool GetBikeData(const std::string& id, BikeData& dataOut) const;

    std::vector<BikeData> _bikes;

private:
    void Initialise() override;

    std::map<std::string, BikeData> _bikeDict;
};
