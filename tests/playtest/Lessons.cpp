#include "playtest/Lessons.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/input/InputBase.h"
#include "actors/moves/MovementSystemBike.h"
#include "engine/scene/Time.h"
#include "playtest/Driver.h"
#include "playtest/Screens.h"
#include "ride/GameController.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;
using enum eStateFtue;

namespace {

// A frame's worth of slack on the lessons that last a set time, in unscaled seconds.
constexpr float SlackSeconds = 0.05f;

/// What the player has done in the lesson under way.
struct Lesson {
    std::optional<eStateFtue> state;  // none until a ride starts the tutorial
    float startedAt = 0;              // unscaled seconds
    bool hasShownHint = false;
    bool hasSteeredLeft = false, hasSteeredRight = false;
    bool hasSteeredAfterHint = false;
    bool hasStruck = false;
    bool hasThrown = false;
    bool hasKilled = false;
    bool hasUsedSpecial = false;
};

/// The hints that teach the lesson, any of them; none for those that only pass time.
std::vector<const char*> HintsOf(eStateFtue state) {
    switch (state) {
        case MOVEMENT_TEACH: return {"TeachLeft", "TeachRight", "TeachTilt"};
        case AI_TEACH: return {"TeachDodge"};
        case MELEE_TEACH: return {"TeachSword"};
        case RANGED_TEACH: return {"TeachThrow"};
        case SPECIAL_TEACH: return {"TeachSpecial"};
        default: return {};
    }
}

/// What is still missing for the lesson to end, or none.
std::optional<std::string> Unfinished(const Lesson& lesson, float now) {
    const auto lasted = [&](float seconds) -> std::optional<std::string> {
        if (now - lesson.startedAt + SlackSeconds >= seconds) return std::nullopt;
        return fmt::format("lasting its {} s, after {:.1f} s", seconds, now - lesson.startedAt);
    };
    if (!HintsOf(*lesson.state).empty() && !lesson.hasShownHint) return std::string("its hint");
    switch (*lesson.state) {
        case START: return lasted(ControllerFtue::TIME_DURING_START_PAUSE);
        case MOVEMENT_TEACH:
            if (!lesson.hasSteeredLeft || !lesson.hasSteeredRight) return std::string("steering left and right");
            return std::nullopt;
        case MOVEMENT_TEST: return lasted(ControllerFtue::TIME_DURING_MOVE_TEST);
        case AI_TEACH:
            if (!lesson.hasSteeredAfterHint) return std::string("steering out of the way");
            return std::nullopt;
        case MELEE_TEACH:
            if (!lesson.hasStruck || !lesson.hasKilled) return std::string("a stroke of the sword and a kill");
            return std::nullopt;
        case RANGED_TEACH:
            if (!lesson.hasThrown || !lesson.hasKilled) return std::string("a star thrown and a kill");
            return std::nullopt;
        case SPECIAL_TEACH:
            if (!lesson.hasUsedSpecial) return std::string("the special attack");
            return std::nullopt;
        case SHOW_FULL_HUD: return lasted(ControllerFtue::TIME_SHOW_HUD_STATE);
        default: return std::nullopt;
    }
}

void Begin(Lesson& lesson, eStateFtue state) {
    lesson = {};
    lesson.state = state;
    lesson.startedAt = Time::UnscaledNow();
}

void ObserveHints(Lesson& lesson) {
    if (!lesson.hasShownHint) {
        lesson.hasShownHint = std::ranges::any_of(HintsOf(*lesson.state),
                                                  [](const char* hint) { return static_cast<bool>(FindWidget(hint)); });
    }
}

void Observe(Lesson& lesson, const ActorLogicBike& player) {
    const float steering = player._pUserInput() ? player._pUserInput()->Steer() : 0;
    lesson.hasSteeredLeft = lesson.hasSteeredLeft || steering < 0;
    lesson.hasSteeredRight = lesson.hasSteeredRight || steering > 0;
    ObserveHints(lesson);
    lesson.hasSteeredAfterHint = lesson.hasSteeredAfterHint || (lesson.hasShownHint && steering != 0);
    const MovementSystemBike* moves = player._pMoveSysBike();
    lesson.hasStruck =
        lesson.hasStruck || (moves && moves->_pIsAttacking() && !ControllerSpecialMove::_pSpecialActive());
}

void EndFrame(Lesson& lesson) {
    const auto tutorial = ControllerFtue::_pInstance();
    const auto player = GameController::FindPlayer();
    if (!lesson.state || *lesson.state == DONE || !tutorial || !player) return;
    // The frame in which the lesson ends counts: the tutorial reads the same input.
    Observe(lesson, *player);
    const eStateFtue state = tutorial->State();
    if (state == *lesson.state) return;

    const eStateFtue next = eStateFtue(static_cast<int>(*lesson.state) + 1);
    if (state != next) {
        throw Stuck(fmt::format("the tutorial went from {} to {}, not to {}", EnumName(*lesson.state), EnumName(state),
                                EnumName(next)));
    }
    if (const auto missing = Unfinished(lesson, Time::UnscaledNow())) {
        throw Stuck(fmt::format("the tutorial ended {} without {}", EnumName(*lesson.state), *missing));
    }
    Begin(lesson, state);
}

}  // namespace

void WatchLessons(Driver& driver) {
    const auto lesson = std::make_shared<Lesson>();
    // Raised as a ride starts the tutorial, just before it enters the saved lesson.
    ControllerFtue::_OnGameStart().Add([lesson] {
        lesson->state.reset();
        lesson->hasThrown = lesson->hasKilled = lesson->hasUsedSpecial = false;
    });
    ActorLogicBike::_pOnProjectileFired().Add([lesson] { lesson->hasThrown = true; });
    ControllerSpecialMove::_OnSpecialMoveStart().Add([lesson](bool started) {
        if (!started) return;
        lesson->hasUsedSpecial = true;
        // A move started in the very frame that the lesson freezes takes its hint away before the frame is over.
        if (lesson->state) ObserveHints(*lesson);
    });
    ActorLogicBase::_OnDeathAnyActor().Add([lesson](Ref<ActorLogicBase> victim, int killer) {
        const auto player = GameController::FindPlayer();
        if (player && victim != player && killer == player->_pIdActor()) lesson->hasKilled = true;
    });
    driver.Watch([lesson] {
        const auto tutorial = ControllerFtue::_pInstance();
        if (!lesson->state && tutorial && GameController::FindPlayer()) Begin(*lesson, tutorial->State());
        EndFrame(*lesson);
    });
}
