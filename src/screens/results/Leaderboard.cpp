/*
 * Holds the stored leaderboard entries behind one shared facade and fills a row's labels from a
 * single entry. Both are plain carriers: ranking is left to the caller, and a row shows the
 * position it is given.
 */
#include "screens/results/Leaderboard.h"

#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "screens/ScreenActions.h"

using namespace engine;

void LeaderboardData::Describe(Type<LeaderboardData>& type) {
    type.Field("_name", &LeaderboardData::_name)
        .Field("_score", &LeaderboardData::_score)
        .Field("_position", &LeaderboardData::_position)
        .Field("_isPlayer", &LeaderboardData::_isPlayer)
        .Field("_id", &LeaderboardData::_id);
}

void LeaderboardFacade::Describe(Type<LeaderboardFacade>& type) {
    type.Field("_leaderboardEntries", &LeaderboardFacade::_leaderboardEntries);
}

Ref<LeaderboardFacade> LeaderboardFacade::_pInstance() { return Global<Ref<LeaderboardFacade>>(); }

// The first facade to wake becomes the shared instance; one that wakes later does not replace it.
void LeaderboardFacade::OnWake() {
    if (!_pInstance()) Global<Ref<LeaderboardFacade>>() = this;
}

void LeaderboardPanel::Describe(Type<LeaderboardPanel>& type) {
    type.Field("_labelPosition", &LeaderboardPanel::_labelPosition)
        .Field("_labelName", &LeaderboardPanel::_labelName)
        .Field("_LabelScore", &LeaderboardPanel::_LabelScore)
        .Field("_bg", &LeaderboardPanel::_bg)
        .Field("_playerMarker", &LeaderboardPanel::_playerMarker);
}

// May be called again on the same row, as the marker is set both ways. The row keeps its own copy
// of the entry, and position 3 reads "3.".
void LeaderboardPanel::Init(const LeaderboardData& data) {
    _data = data;
    _isPlayer = data._isPlayer;
    _labelPosition->SetText(ToText(data._position) + ".");
    _labelName->SetText(data._name);
    _LabelScore->SetText(ToText(data._score, "N0"));
    _bg->SetColor(Color::White());
    ScreenActions::Show(_playerMarker, _isPlayer);
}
