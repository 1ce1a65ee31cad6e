/// The wallet of studs, the game's currency.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

struct StudsReward;

class StudsManager : public engine::Component {
public:
    static constexpr const char* SAVE_KEY = "STUDS";
    static constexpr const char* TOTAL_STUDS_OVER_TIME = "TOTALSTUDS";

    static void Describe(engine::Type<StudsManager>& type);

    static engine::Ref<StudsManager> _pInstance();
    /// Raised with the amount of every reward, negative ones too.
    static engine::Event<int>& _onStudsCollected();

    int _pStuds() const { return _studs; }
    int _pTotalStudsOverTime() const { return _totalStudsOverTime; }

    /// A gameplay reward counts only while the ride accepts studs. A negative value is not checked against the balance.
    void RewardStuds(int value, bool resultedFromGameplay);
    void RewardStuds(const StudsReward& reward, bool resultedFromGameplay);
    /// False, and nothing changes, when the balance is too low or the amount is negative.
    bool SpendStuds(int amount);
    void CheatRewardStuds10k() { RewardStuds(10000, false); }
    void FTUEAwardStuds2k() { RewardStuds(2000, false); }

    int _studs = 0;
    int _totalStudsOverTime = 0;

private:
    void OnWake() override;
    void Save() const;
};
