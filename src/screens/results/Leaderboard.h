/// The local table of best distances, and the row that shows one entry.
#pragma once

#include "engine/scene/Component.h"
#include "screens/ScreenFwd.h"

struct LeaderboardData {
    static void Describe(engine::Type<LeaderboardData>& type);

    std::string _name;
    float _score = 0;   // metres
    int _position = 0;  // counted from 1
    bool _isPlayer = false;
    std::string _id = {};
};

/// An entry as an online table would give it.
struct Score {
    std::string DisplayName;
    float Value = 0;
    int Position = 0;
    bool IsCurrentUser = false;
};

class LeaderboardFacade : public engine::Component {
public:
    static void Describe(engine::Type<LeaderboardFacade>& type);

    static engine::Ref<LeaderboardFacade> _pInstance();

    const std::vector<LeaderboardData>& _pLeaderboardEntries() const { return _leaderboardEntries; }

private:
    void OnWake() override;

    std::vector<LeaderboardData> _leaderboardEntries;
};

class LeaderboardPanel : public engine::Component {
public:
    static void Describe(engine::Type<LeaderboardPanel>& type);

    void Init(const LeaderboardData& data);
    const LeaderboardData& Data() const { return _data; }

private:
    engine::Ref<engine::Text> _labelPosition;
    engine::Ref<engine::Text> _labelName;
    engine::Ref<engine::Text> _LabelScore;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::SceneObject> _playerMarker;  // shown on the player's own row

    LeaderboardData _data;
    bool _isPlayer = false;
};
