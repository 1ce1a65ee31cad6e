/// Chains the scene's road pieces into an endless road along +z, and answers questions about it.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class EnvironmentSection;
class RoadData;
class RoadPoint;

class EnvironmentController : public engine::Component {
public:
    using Section = engine::Ref<EnvironmentSection>;
    using Sections = std::vector<Section>;

    static void Describe(engine::Type<EnvironmentController>& type);

    /// Collects the pieces below it and hides them.
    void Init();
    void DeactivateAll();
    void ResetSections();
    /// An empty entry stands for any free piece.
    void AddSections(const Sections& sections);
    void AddSection(const Sections& options, int count);
    void RemoveSection(Section section);
    /// A free piece at random, of all or of the options; in the tutorial only one that suits it.
    Section GetInactiveSection() const { return GetInactiveSection(allSections); }
    Section GetInactiveSection(const Sections& options) const;

    /// Where the road begins.
    float _pMinZ() const;
    Section FindSectionForPosition(engine::Vector3 position) const;
    engine::Ref<RoadPoint> GetRoadPointForPosition(engine::Vector3 position, bool withSpawners) const;
    /// Makes the record if there is none. Off the road it keeps its last points.
    void UpdateRoadDataForBike(engine::Vector3 position, float lookAhead, std::unique_ptr<RoadData>& data) const;

    engine::Ref<engine::SceneObject> _vehicleSelectLight;
    Sections chain;  // rearmost first
    engine::Event<Section> onPlayerEnteredSection;
    engine::Event<Section> onPlayerExitedSection;

private:
    void OnPlayerEnteredSection(Section section) { onPlayerEnteredSection(section); }
    void OnPlayerExitedSection(Section section) { onPlayerExitedSection(section); }
    /// False, with an error, for none.
    bool Append(Section section);

    Sections allSections;
};
