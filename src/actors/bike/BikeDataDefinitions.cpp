/*
 * Describes the bike catalogue to the reflection system and indexes its list by id for lookups.
 */
#include "actors/bike/BikeDataDefinitions.h"

#include "engine/reflection/Type.h"

void BikeData::Describe(engine::Type<BikeData>& type) {
    type.Field("_pID", &BikeData::_pID)
        .Field("_pType", &BikeData::_pType)
        .Field("_pCost", &BikeData::_pCost)
        .Within(0)
        .WholeRows();
}

void BikeDataDefinitions::Describe(engine::Type<BikeDataDefinitions>& type) {
    type.Field("_bikes", &BikeDataDefinitions::_bikes);
}

void BikeDataDefinitions::Initialise() {
    _bikeDict.clear();
    // try_emplace keeps the entry already there, so of two bikes with one id the earlier wins. The
    // index holds copies: later changes to _bikes need another Initialise.
    for (const BikeData& bike : _bikes) _bikeDict.try_emplace(bike._pID, bike);
}

bool BikeDataDefinitions::GetBikeData(const std::string& id, BikeData& dataOut) const {
    const auto found = _bikeDict.find(id);
    dataOut = found != _bikeDict.end() ? found->second : BikeData{};
    return found != _bikeDict.end();
}
