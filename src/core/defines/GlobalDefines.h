/// The game-wide constants, and the few settings that last for a run.
#pragma once

#include <array>
#include <string_view>

#include "core/defines/Stopwatch.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/math/Vector.h"

namespace GameDefines {

// NONE is the value the prompt panel setting starts with.
ENGINE_ENUM(ePromptPlayer, NONE, LOGIN, SLOTS, STARS, LEADERBOARD);

/// Marks an integer field as a physics layer, for authoring tools.
struct LayerAttribute {};

// Everything here is static. The constants are fixed at compile time, while the values that change
// live in one private `Settings` object that `Current()` returns. Some accessors come as a getter
// and a setter, others hand out a reference through which callers write straight into the
// settings.
class GlobalDefines {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "EN";
    static constexpr const char* EMPTY_STRING = "";
    static constexpr const char* MOTIVA_PREFAB_SUFFIX = "(Clone)";
    static constexpr int DEBUG_TEXT_HIEGHT = 25;
    static constexpr float QUARTER = 0.25f;
    static constexpr float HALF = 0.5f;
    static constexpr float THREE_QUARTERS = 0.75f;
    // This and the next are the floats nearest to one and two thirds, the same values that 1.0f /
    // 3 and 2.0f / 3 give.
    static constexpr float THIRD = 0.33333334f;
    static constexpr float TWO_THIRDS = 0.6666667f;

    // What look-ups give for missing data.
    static constexpr const char* INVALID_STRING = "INVALID";
    // The two vectors and INVALID_UID have no IsValid check in this class, so a caller has to do
    // its own comparison.
    static constexpr engine::Vector2 INVALID_VECTOR_2{9.666f, 9.666f};
    static constexpr engine::Vector3 INVALID_VECTOR_3{9.666f, 9.666f, 9.666f};
    // An ordinary int in every other way, so a real value of 9898989 would be taken for missing
    // data.
    static constexpr int INVALID_INT = 9898989;
    static constexpr int INVALID_ID = -1;
    static constexpr int INVALID_INDEX = -1;
    static constexpr uint32_t INVALID_UID = 9898989;
    // Floats of this size are 8 apart and 98989896 is a multiple of 8, so the value is held
    // exactly and `IsValidFloat` can compare without a tolerance.
    static constexpr float INVALID_FLOAT = 98989896.0f;

    static constexpr int PROMPT_PANEL_FREQUENCY = 3;
    // The setter `_pPlayerAge` does not apply these bounds; a caller that wants them has to apply
    // them first.
    static constexpr int AGE_MIN = 1;
    static constexpr int AGE_MAX = 21;
    // Inclusive: `_pIsAgeRestricted` is true at 6 and false at 7. The unknown age, -1, lies below
    // it and so counts as restricted.
    static constexpr int MAX_AGE_KID = 6;
    static constexpr int MAX_AGE_MID = 15;

    // Plain layer numbers, not bit masks: the mask for the ground would be 1 << 8, which is 256.
    static constexpr int LAYER_GROUND = 8;
    static constexpr int LAYER_OBSTACLE = 11;
    static constexpr int LAYER_BIKE = 12;
    static constexpr int LAYER_RAMP = 13;
    static constexpr int LAYER_NPC_VEHICLE = 15;
    static constexpr int LAYER_WEAPON = 16;
    static constexpr int LAYER_HITBOX = 17;
    static constexpr int LAYER_DEFLECTOR = 18;
    static constexpr int LAYER_PROJECTILE = 19;
    static constexpr int LAYER_DEATHOBJECT = 22;

    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_ENEMY = "Enemy";
    static constexpr const char* TAG_NPC = "NPC";
    static constexpr const char* TAG_SKIP = "Skip";

    static constexpr const char* SAVE_KEY_MISSION = "missionData";
    static constexpr const char* SAVE_KEY_DISTANCE = "a74ec9c";
    static constexpr const char* SAVE_KEY_NEWV = "NEWV";
    // `_pPlayerAge` reads and writes under this text. If it changes, an age stored under the old
    // text is no longer found.
    static constexpr const char* SAVE_KEY_AGE = "UserAge";
    static constexpr const char* UPGRADE_WAS_KID = "UPGRADE_WAS_KID";

    /// The blueprint property that names the pool an entity is taken from.
    static constexpr const char* BPPARAM_POOL_NAME = "PoolObjectName";

    static constexpr float DIST_TO_LEAVE_PREV_SECTION = 100.0f;
    static constexpr float BLAST_TORQUE = 175.0f;
    static constexpr float BLAST_IMPULSE_FORWARD = 50.0f;
    static constexpr float BLAST_IMPULSE_UP = 20.0f;
    static constexpr float BLAST_MASS = 0.1f;
    static constexpr float BLAST_DRAG = 0.0f;
    // A float although it is a count, so dividing an integer by it keeps the fraction: 3 /
    // TRICKS_NUMBER is about 0.43, not 0.
    static constexpr float TRICKS_NUMBER = 7.0f;

    // The riders' animation controller must have these layers, states and parameters.
    static constexpr int ANIMLAYER_BASE = 0;
    // From here to ANIMLAYER_TAUNT the layers are the ones whose names open the state paths below,
    // such as "Attacks." for this one.
    static constexpr int ANIMLAYER_ATTACKS = 1;
    static constexpr int ANIMLAYER_LEAN = 2;
    static constexpr int ANIMLAYER_TRICKS = 3;
    static constexpr int ANIMLAYER_DEATH = 4;
    static constexpr int ANIMLAYER_TAUNT = 5;

    static constexpr std::array<int, 2> ANIMINDEX_ROAD_DEATH = {3, 4};
    static constexpr int ANIMINDEX_SKIP = 5;
    static constexpr int ANIMINDEX_WALL_SLIDE = 1;

    // States are hashed by their full path, which is the layer's name, a dot and the state's name.
    // Renaming either part in the controller therefore calls for the same change here. The hashes
    // are computed at compile time, and a misspelt path compiles just like a correct one.
    static constexpr int ANIMSTATE_IDLE_SPEED0_ATTACK = engine::AnimatorHash("Attacks.Idle_Speed0");
    static constexpr int ANIMSTATE_IDLE_SPEED0_TRICKS = engine::AnimatorHash("Tricks.Idle_Speed0");
    static constexpr int ANIMSTATE_IDLE_SPEED0_DEATH = engine::AnimatorHash("Death.Idle_Speed0");
    static constexpr int ANIMSTATE_IDLE_SPEED0_TAUNT = engine::AnimatorHash("Taunt.Idle_Speed0");
    static constexpr int ANIMSTATE_LEAN = engine::AnimatorHash("Lean.Lean");
    // The constants do not follow the state names here: ANIMSTATE_SWIPE_BOTH is the state
    // SwipeDouble, while the state SwipeBoth belongs to ANIMSTATE_SWIPE_BOTH_BU.
    static constexpr int ANIMSTATE_SWIPE_BOTH = engine::AnimatorHash("Attacks.SwipeDouble");
    static constexpr int ANIMSTATE_SWIPE_BOTH_BU = engine::AnimatorHash("Attacks.SwipeBoth");
    static constexpr int ANIMSTATE_SPECIAL_SWIPE = engine::AnimatorHash("Attacks.SwipeSpecial");
    static constexpr int ANIMSTATE_SPECIAL_SWIPE_SPECIAL = engine::AnimatorHash("Attacks.SwipeSpecialSwipe");
    static constexpr int ANIMSTATE_SWIPE_LEFT = engine::AnimatorHash("Attacks.SwipeLeft");
    static constexpr int ANIMSTATE_SWIPE_RIGHT = engine::AnimatorHash("Attacks.SwipeRight");
    static constexpr int ANIMSTATE_MINE_FORWARD = engine::AnimatorHash("Attacks.MineForward");
    static constexpr int ANIMSTATE_MINE_BACK = engine::AnimatorHash("Attacks.MineBack");
    static constexpr int ANIMSTATE_MINE_LEFT = engine::AnimatorHash("Attacks.MineLeft");
    static constexpr int ANIMSTATE_MINE_RIGHT = engine::AnimatorHash("Attacks.MineRight");
    static constexpr int ANIMSTATE_STAR_FORWARD = engine::AnimatorHash("Attacks.StarForward");
    static constexpr int ANIMSTATE_STAR_BACK = engine::AnimatorHash("Attacks.StarBack");
    static constexpr int ANIMSTATE_STAR_LEFT = engine::AnimatorHash("Attacks.StarLeft");
    static constexpr int ANIMSTATE_STAR_RIGHT = engine::AnimatorHash("Attacks.StarRight");
    static constexpr int ANIMSTATE_DEATH_INAIR = engine::AnimatorHash("Death.InAir");

    // Parameters are hashed by their bare name, without a layer. ANIMTRIGGER_SWIPE_LEFT and
    // ANIMSTATE_SWIPE_LEFT are thus hashes of different texts, and one cannot stand in for the
    // other.
    static constexpr int ANIMTRIGGER_SWIPE_BOTH = engine::AnimatorHash("SwipeBoth");
    // The parameter is called SwipeBoost in the controller, so a search there for "SwipeSpecial"
    // leads to the state and not to this trigger.
    static constexpr int ANIMTRIGGER_SWIPE_SPECIAL = engine::AnimatorHash("SwipeBoost");
    static constexpr int ANIMTRIGGER_SWIPE_BOTH_FINISH = engine::AnimatorHash("SwipeBothFinish");
    static constexpr int ANIMTRIGGER_SWIPE_LEFT = engine::AnimatorHash("SwipeLeft");
    static constexpr int ANIMTRIGGER_SWIPE_RIGHT = engine::AnimatorHash("SwipeRight");
    static constexpr int ANIMTRIGGER_SWIPE_LEFT_BUILDUP = engine::AnimatorHash("SwipeLeftBuildUp");
    static constexpr int ANIMTRIGGER_SWIPE_RIGHT_BUILDUP = engine::AnimatorHash("SwipeRightBuildUp");
    // Spelt with a small u, unlike the left and right triggers above. The text has to keep the
    // controller's own spelling.
    static constexpr int ANIMTRIGGER_SWIPE_BOTH_BUILDUP = engine::AnimatorHash("SwipeBothBuildup");
    static constexpr int ANIMTRIGGER_WIND_UP_DONE = engine::AnimatorHash("WindUpDone");
    static constexpr int ANIMTRIGGER_MINE_BUILDUP = engine::AnimatorHash("MineBuildUp");
    static constexpr int ANIMTRIGGER_STAR = engine::AnimatorHash("Star");
    static constexpr int ANIMTRIGGER_STAR_BUILDUP = engine::AnimatorHash("StarBuildUp");
    static constexpr int ANIMTRIGGER_DEATH = engine::AnimatorHash("Death");
    static constexpr int ANIMTRIGGER_REBORN = engine::AnimatorHash("Reborn");

    // The prefix tells the kind of parameter: ANIMTRIGGER, ANIMBOOL for a flag or ANIMINT for a
    // number. All of them are plain ints to the compiler, so only the name warns against setting
    // one as another kind.
    static constexpr int ANIMBOOL_TRICK = engine::AnimatorHash("Trick");
    static constexpr int ANIMBOOL_TAUNT = engine::AnimatorHash("Taunt");
    static constexpr int ANIMBOOL_RIGHT = engine::AnimatorHash("Right");
    static constexpr int ANIMBOOL_PEDAL = engine::AnimatorHash("Pedal");
    static constexpr int ANIMBOOL_STUNNED = engine::AnimatorHash("Stunned");
    static constexpr int ANIMINT_TRICK_ID = engine::AnimatorHash("TrickId");
    static constexpr int ANIMINT_TAUNT_ID = engine::AnimatorHash("TauntId");
    static constexpr int ANIMINT_THROW_DIR = engine::AnimatorHash("ThrowDir");
    static constexpr int ANIMINT_DEATHANIM = engine::AnimatorHash("DeathAnim");

    // Some texts use other words than their constants: BOOST is Game_EnergyPickup, CREDITS is
    // Game_CashPickup and IMPACT_SWORD is Game_WeaponImpact. Go by the text when tracing a sound.
    static constexpr const char* AUDIOGROUP_GAME_PICKUP_HEALTH = "Game_HealthPickup";
    static constexpr const char* AUDIOGROUP_GAME_PICKUP_AMMO = "Game_AmmoPickup";
    static constexpr const char* AUDIOGROUP_GAME_PICKUP_BOOST = "Game_EnergyPickup";
    static constexpr const char* AUDIOGROUP_GAME_PICKUP_CREDITS = "Game_CashPickup";
    static constexpr const char* AUDIOGROUP_GAME_IMPACT_CAR = "Game_CarImpact";
    static constexpr const char* AUDIOGROUP_GAME_IMPACT_WALL = "Game_WallImpact";
    static constexpr const char* AUDIOGROUP_GAME_IMPACT_SWORD = "Game_WeaponImpact";
    static constexpr const char* AUDIOGROUP_GAME_IMPACT_BLASTER = "Game_BlasterImpact";
    static constexpr const char* AUDIOGROUP_GAME_IMPACT_ENEMYSWORD = "Game_EnemyWeaponImpact";
    static constexpr const char* AUDIOGROUP_GAME_IMPACT_BARREL = "Game_Barrel";
    static constexpr const char* AUDIOGROUP_GAME_WEAPON_SWORD = "Game_SwordSwipe";
    static constexpr const char* AUDIOGROUP_GAME_WEAPON_BLASTER = "Game_FireGun";
    static constexpr const char* AUDIOGROUP_GAME_WEAPON_ENEMYSWORD = "Game_EnemySwordSwipe";
    static constexpr const char* AUDIOGROUP_GAME_PLAYER_BOOST_START = "Game_PlayerBoostStart";
    static constexpr const char* AUDIOGROUP_GAME_PLAYER_BOOST_END = "Game_PlayerBoostEnd";
    static constexpr const char* AUDIOGROUP_GAME_BIKE_SCREECH = "Game_Tire_Screech";
    static constexpr const char* AUDIOGROUP_GAME_FX_BIKEUNLOCK = "Game_BikeUnlock";
    static constexpr const char* AUDIOGROUP_GAME_FX_RAMP = "Game_RampJump";
    static constexpr const char* AUDIOGROUP_GAME_FX_CARBEEP = "Game_CarsBeeping";
    static constexpr const char* AUDIOGROUP_GAME_FX_WARNING = "Game_EnemyWarning";
    static constexpr const char* AUDIOGROUP_GAME_CRASH_PLAYER = "Game_PlayerDeath";
    static constexpr const char* AUDIOGROUP_GAME_CRASH_ENEMY = "Game_EnemyBikeCrash";
    static constexpr const char* AUDIOGROUP_GAME_CRASH_ENEMY_EXPLODE = "Game_EnemyBikeExplode";

    static constexpr const char* AUDIOHOOK_GUI_SELECT_CLICK = "UI_Click";
    static constexpr const char* AUDIOHOOK_GUI_ACHIEVEMENT_COMPLETE = "UI_Achievement_Complete";
    static constexpr const char* AUDIOHOOK_GUI_SWIPE = "UI_Swipe";
    static constexpr const char* AUDIOHOOK_MUSIC_MENU = "menuMusic";
    static constexpr const char* AUDIOHOOK_MUSIC_RACE = "mainCityMusic";

    // Seconds.
    static constexpr float AUDIO_FADE_TIME_LAUNCH = 5.0f;
    // Half of the launch fade, and the fast one is half of this. They are separate literals, so
    // changing one leaves the others as they are.
    static constexpr float AUDIO_FADE_TIME_DEFAULT = 2.5f;
    static constexpr float AUDIO_FADE_TIME_FAST = 1.25f;
    static constexpr float AUDIO_FADE_TIME_DEATH = 4.0f;
    static constexpr float DELAY_DEFEATED_AUDIO = 1.25f;

    /// Strictly within the tolerance.
    static bool IsApproximately(float a, float b, float tolerance);
    static bool IsApproximately(engine::Vector3 a, engine::Vector3 b, float tolerance);
    /// The empty text is valid.
    static bool IsValidString(std::string_view text) { return text != INVALID_STRING; }
    // The integer checks compare with one reserved value and test no range: `IsValidId(-5)` and
    // `IsValidIndex(1000000)` are both true.
    static bool IsValidInt(int value) { return value != INVALID_INT; }
    static bool IsValidId(int value) { return value != INVALID_ID; }
    static bool IsValidIndex(int value) { return value != INVALID_INDEX; }
    // An exact comparison, so a value that arithmetic has moved away from the marker counts as
    // valid. So does NaN, which differs from every number.
    static bool IsValidFloat(float value) { return value != INVALID_FLOAT; }

    /// Ignores case. An unknown name is logged and throws std::invalid_argument.
    template <engine::NamedEnum T>
    static T ParseEnum(std::string_view text) {
        // An unknown name throws inside `ParseEnumValue`, so the cast is reached only with a value
        // that the enum's table gave.
        return static_cast<T>(ParseEnumValue(engine::EnumTableOf<T>(), text));
    }

    static bool _pProjectHasMpSupport() { return false; }
    // Getter and setter share a name and differ by the argument: `_pUseLowMemGameplay()` reads and
    // `_pUseLowMemGameplay(true)` writes. The setters written out in this class only store the
    // value; those for mute and age do more.
    static bool _pUseLowMemGameplay() { return Current()._lowMemGameplay; }
    static void _pUseLowMemGameplay(bool value) { Current()._lowMemGameplay = value; }
    static bool _pFriendlyFire() { return Current()._friendlyFire; }
    static void _pFriendlyFire(bool value) { Current()._friendlyFire = value; }
    static bool _pIsAdvanced() { return Current()._isAdvanced; }
    static void _pIsAdvanced(bool value) { Current()._isAdvanced = value; }
    static ePromptPlayer _pPromptPanel() { return Current()._promptPanel; }
    static void _pPromptPanel(ePromptPlayer value) { Current()._promptPanel = value; }

    static bool _pIsMute() { return Current()._isMute; }
    /// Sets the master volume and raises OnMuteSet.
    static void _pIsMute(bool value);
    /// The sound facade listens, to mute the music.
    static engine::Event<bool>& OnMuteSet() { return Current()._onMuteSet; }

    /// The stored age, or -1 while there is none.
    static int _pPlayerAge();
    // Updates the memory and the store together, so `_pIsAgeRestricted` follows at once and a
    // later read does not bring back an older age.
    static void _pPlayerAge(int age);
    /// Goes by the age last read or set, so an age that is not yet known is restricted.
    static bool _pIsAgeRestricted() { return Current()._playerAge <= MAX_AGE_KID; }

    /// The play time of the ride.
    static Stopwatch& _stopWatch() { return Current()._stopWatch; }
    static bool& _autoLogin() { return Current()._autoLogin; }
    /// The player level that unlocks the locked equip slot last clicked.
    static int& _levelLock() { return Current()._levelLock; }
    // Callers count through the reference; nothing in this class raises or resets it.
    static int& _promptPanelCounter() { return Current()._promptPanelCounter; }
    /// While true every equip slot counts as unlocked.
    static bool& _upgradeOld() { return Current()._upgradeOld; }
    // Of the rides since the application started.
    static int& _totalRaces() { return Current()._totalRaces; }
    // The totals and the maximum are plain references too, so whoever ends a ride has to add to
    // them and compare them itself.
    static float& _totalDistance() { return Current()._totalDistance; }
    static float& _maxDistance() { return Current()._maxDistance; }
    static float& _totalStuds() { return Current()._totalStuds; }

private:
    // The initial values below are the ones a run starts with. None of these fields is loaded
    // here; only the age is later replaced from the store, when it is read.
    struct Settings {
        bool _lowMemGameplay = false;
        bool _isMute = false;
        // -1 stands for an age that is not known, and `_pPlayerAge()` returns it as long as
        // nothing is stored or set.
        int _playerAge = -1;
        bool _friendlyFire = false;
        bool _isAdvanced = false;
        ePromptPlayer _promptPanel = ePromptPlayer::NONE;
        // Starts out stopped at zero, so it measures nothing until someone calls `Start`.
        Stopwatch _stopWatch;
        bool _autoLogin = false;
        int _levelLock = 0;
        int _promptPanelCounter = 0;
        bool _upgradeOld = false;
        int _totalRaces = 0;
        float _totalDistance = 0;
        float _maxDistance = 0;
        float _totalStuds = 0;
        // The listeners live with the settings, so replacing the whole object to reset the values
        // would drop them as well.
        engine::Event<bool> _onMuteSet;
    };

    // Every settings accessor goes through this function, which makes it the one place that
    // decides where the settings live.
    static Settings& Current();
    // Works on a table and a 64-bit value instead of the enum type, so one compiled function
    // serves every enum and the logging stays out of the template.
    static int64_t ParseEnumValue(const engine::EnumTable& table, std::string_view text);
};

}  // namespace GameDefines
