/*
 * Collects what the screens show beside what the game's state says they should show. ShownFigures
 * walks a table of readers, one for each screen it knows, and runs those whose screen is up; each
 * reader finds its widgets by field name through reflection and appends to one shared list of
 * figures. A figure holds both sides as text, the widget's and the one worked out here from the
 * game's managers. Nothing is judged while collecting: Reads compares the two sides afterwards, by
 * tolerance for bars and by their plain text for the rest.
 */
#include "playtest/Shown.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>

#include "actors/bike/ActorLogicBike.h"
#include "actors/bike/BikeDataDefinitions.h"
#include "actors/weapons/Weapon.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Text.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/ClipMask.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/reflection/Value.h"
#include "progression/cards/ModuleManager.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionManager.h"
#include "progression/widgets/CardText.h"
#include "progression/widgets/EquipSlotButton.h"
#include "progression/widgets/MissionButton.h"
#include "progression/widgets/ModuleButton.h"
#include "ride/GameController.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/selection/ParkedVehiclesController.h"
#include "ride/studs/StudsManager.h"
#include "screens/ScreenActions.h"
#include "screens/hud/Screen_HUD.h"
#include "screens/menu/Screen_Missions.h"
#include "screens/menu/Screen_Start.h"
#include "screens/menu/Screen_Upgrade.h"
#include "screens/menu/ScrollComponent.h"
#include "screens/results/Leaderboard.h"
#include "screens/results/Screen_Leaderboard.h"
#include "screens/results/Screen_Results.h"
#include "ui/screens/ScreenFacade.h"
#include "ui/widgets/UIBarController.h"
#include "ui/widgets/UIBulletController.h"

using namespace engine;

namespace {

// Bars are drawn in canvas units, and the states they stand for are floats.
constexpr float ShareTolerance = 0.01f;
// Stands in a figure for a bar that is not drawn. Comparisons with it have a string or a
// string_view on the other side, so they go by content and not by pointer.
constexpr const char* Hidden = "hidden";

/// The part of a widget that its field of that name refers to; null when there is none.
template <class T>
Ref<T> Part(Ref<Object> owner, std::string_view field) {
    // A null owner or an empty member gives null, so callers may pass on what an earlier lookup
    // found without checking it. The field is named by a string, so the compiler does not notice
    // when the widget's field is renamed.
    if (!owner) return nullptr;
    const Value member = Value::OfObject(owner).Member(field);
    return member ? member.AsObject().As<T>() : nullptr;
}

// T is deduced from the fallback as well as named by the result, so 0.f asks for a float where 0
// would ask for an int.
template <class T>
T Setting(Ref<Object> owner, std::string_view field, T otherwise) {
    const Value member = owner ? Value::OfObject(owner).Member(field) : Value();
    const T* value = member ? member.TryGet<T>() : nullptr;
    return value ? *value : otherwise;
}

// Null counts as not visible, which spares callers a check of their own. It goes by the hierarchy
// alone: a label faded to nothing but still active is visible here.
bool IsVisible(Ref<Component> part) { return part && part->Owner()->IsActiveInHierarchy(); }

std::string Drawn(Ref<Text> label) { return label ? label->GetText() : std::string(Hidden); }

// Three decimals keep the rounding, at most 0.0005 a side, far below ShareTolerance. Two thirds
// becomes "0.667", which Reads turns back into a number.
std::string ShareText(float share) { return fmt::format("{:.3f}", share); }

/// The filled share of a bar that hides part of itself behind a mask, as wide as it is drawn now.
std::string FillOf(Ref<UIBarController> bar) {
    const auto mask = Part<ClipMask>(bar, "_mask");
    const auto rect = Part<RectTransform>(bar, "_rectTrans");
    // A bar without width has no share to speak of, and would divide by zero below.
    if (!mask || !rect || rect->Width() <= 0) return Hidden;
    // A mask may leave less than nothing of the bar, which counts as 0. A window 150 wide in a bar
    // 200 wide gives "0.750".
    return ShareText(std::max(0.f, mask->Window(rect->LocalRect()).width) / rect->Width());
}

/// The share of a track that its fill covers, by their widths as drawn.
std::string FillOf(Ref<RectTransform> fill, Ref<RectTransform> track) {
    if (!IsVisible(fill) || !track || track->Width() <= 0) return Hidden;
    // The scale counts as well as the width, since a fill may be shortened by either: 200 wide at
    // a scale of 0.3, in a track of 200, gives "0.300".
    return ShareText(fill->Width() * fill->Owner()->LocalScale().x / track->Width());
}

// Readers pass this by value, yet every copy appends to the same list, because figures is a
// reference. The list must therefore outlive the reading.
struct Reader {
    std::vector<Figure>& figures;
    std::string screen;

    // A label out of sight adds no figure, so callers need not ask first whether it is showing.
    // The method's name hides the engine's type inside this struct, hence the qualified parameter.
    void Text(std::string what, Ref<engine::Text> label, std::string meant) {
        if (IsVisible(label)) figures.push_back({screen, std::move(what), Drawn(label), std::move(meant)});
    }
    // Unlike Text, this records a hidden bar too, as a figure that cannot match a number. The
    // clamp is on the meant side alone: a bar drawn at 1.2 of its track stays "1.200" and does not
    // match a full one.
    void Share(std::string what, std::string shown, float meant) {
        figures.push_back({screen, std::move(what), std::move(shown), ShareText(std::clamp(meant, 0.f, 1.f)), true});
    }
};

Ref<ScreenBase> UpScreen(const std::string& name) {
    const auto screens = Facades<ScreenFacade>::Instance();
    if (!screens) return nullptr;
    for (const auto screen : screens->GetCurrentlyActiveScreens()) {
        // Being in the facade's list is not enough: the screen's object must be active as well, or
        // its widgets would be read while out of sight.
        if (screen && screen->_pScreenName() == name && screen->Owner()->IsActiveInHierarchy()) return screen;
    }
    return nullptr;
}

std::optional<long> NumberIn(std::string_view text) {
    // The plain copy has to stay in a local, as from_chars returns a pointer into it.
    const std::string plain = Plain(text);
    long number = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), number);
    // The whole text must be a number: "1,250" gives 1250, while "1250m" and an empty label give
    // nothing.
    return error == std::errc() && end == plain.data() + plain.size() ? std::optional(number) : std::nullopt;
}

// Cuts toward zero and does not round, so 123.9 reads as 123.
long Whole(float value) { return static_cast<long>(std::trunc(value)); }

/// A mission's row: its description, reward, and the progress that its bar and its count show alike; with `isFinal`,
/// the bar at the mission's progress.
void ReadMissionRow(Reader read, Ref<MissionButton> row, Ref<AMission> mission, bool isFinal) {
    const std::string name = fmt::format("mission '{}'", mission->Owner()->Name());
    // Despite the field's name these labels carry the mission's description, and each one that is
    // visible is held to it.
    const Value names = Value::OfObject(row).Member("_missionName");
    for (size_t i = 0; i < names.Count(); ++i) {
        read.Text(name + "'s description", names.Item(i).AsObject().As<Text>(), mission->_pDescription());
    }
    read.Text(name + "'s reward", Part<Text>(row, "_reward"), ToText(mission->_pStudReward()));
    // While a bar may still be moving, the mission's own progress says nothing of what it should
    // show, so the look and the last share wait for a final reading.
    if (isFinal) {
        const auto complete = Part<SceneObject>(row, "_containerComplete");
        const bool isShownComplete = complete && complete->IsActiveInHierarchy();
        read.figures.push_back({read.screen, name + "'s look", isShownComplete ? "complete" : "in progress",
                                mission->_pProgress() >= 1 ? "complete" : "in progress"});
    }
    const auto track = Part<Image>(row, "_progressBarBg");
    const std::string fill =
        FillOf(Part<RectTransform>(row, "_progressBarFill"), track ? track->GetRectTransform() : nullptr);
    // With no fill in sight, neither the count nor the bar is compared; the description, reward
    // and look are recorded by now.
    if (fill == Hidden) return;
    // The count is of whole units, as the bar holds them.
    read.Text(name + "'s count", Part<Text>(row, "_progressText"),
              FormatText("{0}/{1}", std::trunc(mission->_targetValue * row->_pBarFill()), mission->_targetValue));
    // The bar is first held to the value that the row itself keeps. With a target of 200 and a
    // fill of 0.257, the count should read 51/200 and the bar 0.257, within the tolerance.
    read.Share(name + "'s bar, by its count", fill, row->_pBarFill());
    if (isFinal) read.Share(name + "'s bar", fill, mission->_pProgress());
}

/// The toast of a mission that has moved on, with its bar as the mission stood when it came up; the toast names the
/// mission by its description alone.
void ReadToast(Reader read, Ref<ScreenBase> hud) {
    for (const auto toast : hud->Owner()->GetComponentsInChildren<MissionButton>()) {
        const Value names = Value::OfObject(toast).Member("_missionName");
        const auto name = names.Count() > 0 ? names.Item(0).AsObject().As<Text>() : nullptr;
        // IsVisible also turns away a null label, which the search by its text below relies on.
        if (!toast->_pIsShowing() || !IsVisible(name)) continue;
        const auto missions = ScreenActions::ActiveMissions();
        // The text must match exactly here, without the leniency of Plain. Where two missions
        // share a description, the first is taken.
        const auto named = std::ranges::find(missions, name->GetText(), &AMission::_pDescription);
        if (named == missions.end()) {
            // The two sides are meant to differ, so a toast that names no active mission comes out
            // as a mismatch instead of being passed over.
            read.figures.push_back({read.screen, "the mission of the toast", name->GetText(), "an active mission"});
        } else {
            ReadMissionRow(read, toast, *named, false);
        }
    }
}

// The ride's HUD, while the player rides.
void ReadHud(Reader read, Ref<ScreenBase> hud) {
    const auto game = GameController::_pInstance();
    const auto player = GameController::FindPlayer();
    // Outside a running ride, or once the player is dead, no figure of the HUD is collected at
    // all. The lines below use the game and the player without further checks.
    if (!game || !player || !player->_pIsAlive() || game->CurrentState() != GameController::EState::Running) return;
    read.Text("the distance ridden", Part<Text>(hud, "_distanceLabel"),
              FormatText(ScreenActions::Localised(Screen_HUD::DISTANCE_KEY), Whole(game->Distance)));
    read.Text("studs collected in the ride", Part<Text>(hud, "_studDisplayLabel"),
              ToText(game->_pStudsCollectedThisRun()));
    // Visibility is asked here because Share would record a hidden bar as a mismatch, where Text
    // leaves a hidden label out.
    if (const auto bar = Part<UIBarController>(hud, "_healthBar"); IsVisible(bar)) {
        read.Share("the player's health", FillOf(bar), player->_pHealth() / player->_pHealthMax());
    }
    if (const auto bar = Part<UIBarController>(hud, "_energyBar"); IsVisible(bar)) {
        // A maximum of zero means an empty bar, not a division by zero.
        const float most = ControllerSpecialMove::_pBarValueMax();
        read.Share("the energy for the special attack", FillOf(bar),
                   most > 0 ? ControllerSpecialMove::_pBarValue() / most : 0);
    }
    ReadToast(read, hud);
    const auto stars = Part<UIBulletController>(hud, "_bulletController");
    if (!IsVisible(stars)) return;
    // A star is lit in the colour that the row gives lit ones; the others are see-through.
    const auto images = stars->Owner()->GetComponentsInChildren<Image>();
    const auto lit = std::ranges::count_if(images, [](Ref<Image> star) { return star->GetColor().a > 0; });
    const int ammo = player->GetAmmoForWeapon(GameDefines::eWeaponType::STAR);
    // The row has room for so many; beyond them it keeps what it shows.
    if (ammo <= std::ssize(images)) {
        read.figures.push_back({read.screen, "stars in the pouch", ToText(lit), ToText(ammo)});
    }
}

/// The rows under that object, in the order of the active missions.
void ReadMissionRows(Reader read, Ref<SceneObject> parent, bool isFinal) {
    if (!parent) return;
    const auto rows = parent->GetComponentsInChildren<MissionButton>();
    const auto missions = ScreenActions::ActiveMissions();
    // Rows and missions are paired by position, so both must keep the same order. What the longer
    // list has beyond the shorter is not read.
    for (size_t i = 0; i < std::min(rows.size(), missions.size()); ++i)
        ReadMissionRow(read, rows[i], missions[i], isFinal);
}

/// Once the results have counted their rewards, or once the count is skipped, they light up their way on; until then
/// it stands posed at the start of that.
bool HasCounted(Ref<ScreenBase> results) {
    // A missing button or group reads as still counting, which leaves ReadResults with the checks
    // that hold at any moment of the count.
    const auto next = Part<ClipPlayer>(results, "_animNextButton");
    const auto group = next ? next->Owner()->GetComponent<CanvasGroup>() : nullptr;
    return group && (next->IsAnyPlaying() || group->Alpha() >= 1);
}

void ReadResults(Reader read, Ref<ScreenBase> results) {
    const auto game = GameController::_pInstance();
    if (!game) return;
    const auto earnedLabel = Part<Text>(results, "_earnedStudsLabel");
    if (!earnedLabel || earnedLabel->GetText().empty()) return;  // the count has yet to begin
    // The ride paid all of its award before the count began.
    const auto missions = ScreenActions::ActiveMissions();
    const float perMetre = Setting(results, "_distanceToStudsConversion", 0.f);
    // The cast drops the fraction of a stud. With 40 collected and 1234.5 metres at 0.1 a metre,
    // it gives 40 + 123 = 163, and a completed mission worth 50 makes the award 213.
    int award = game->_pStudsCollectedThisRun() + static_cast<int>(game->Distance * perMetre);
    for (const auto mission : missions) award += mission->_pIsCompleted() ? mission->_pStudReward() : 0;

    const bool isFinal = HasCounted(results);
    const auto wallet = Part<Text>(results, "_globalStudsLabel");
    if (isFinal) {
        read.Text("the studs that the ride paid", earnedLabel, ToText(award));
        read.Text("the distance ridden", Part<Text>(results, "_distanceLabel"),
                  FormatText("{0}m", Whole(game->Distance)));
        read.Text("the wallet", wallet, ToText(ScreenActions::Wallet(), "n0"));
    } else if (const auto earned = NumberIn(earnedLabel->GetText())) {
        // The saved wallet already holds the whole award, so the label should trail it by what is
        // still uncounted. With 1213 saved, an award of 213 and 100 counted so far, it should read
        // 1,100.
        read.Text("the wallet, counting up with the award", wallet,
                  ToText(ScreenActions::Wallet() - award + *earned, "n0"));
    }
    const Value containers = Value::OfObject(results).Member("_missionContainers");
    // The container at an index belongs to the mission at the same index. One that is null or
    // holds no row is skipped without shifting the others.
    for (size_t i = 0; i < std::min(containers.Count(), missions.size()); ++i) {
        const auto container = containers.Item(i).AsObject().As<SceneObject>();
        const auto row = container ? container->GetComponentInChildren<MissionButton>() : nullptr;
        if (row) ReadMissionRow(read, row, missions[i], isFinal);
    }
}

// The garage: the wallet, the bags, the level and experience, the cards in the slots and the price of a locked bike.
void ReadGarage(Reader read, Ref<ScreenBase> garage) {
    const auto experience = ExperienceManager::_pInstance();
    read.Text("the wallet", Part<Text>(garage, "_studsCount"), ToText(ScreenActions::Wallet()));
    if (experience) {
        // The same number has two labels. Text records whichever is visible, so one, both or
        // neither may end up in the list.
        read.Text("the bags to open", Part<Text>(garage, "_bagsCount"), ToText(experience->_pBlindBagsCount()));
        read.Text("the bags to open", Part<Text>(garage, "_bagsAlphaCount"), ToText(experience->_pBlindBagsCount()));
        // The level counts from 0 in the manager and from 1 on the screen.
        read.Text("the player's level", Part<Text>(garage, "_LevelCount"), ToText(experience->_pCurrentLVL() + 1));
        read.Text("the experience in the level", Part<Text>(garage, "_xpCount"),
                  FormatText("XP {0}/{1}", experience->_pOurXpInCurrentLevel(), experience->_pTotalXpInCurrentLevel()));
        const int total = experience->_pTotalXpInCurrentLevel();
        // The cast comes before the division, which would otherwise be done in whole numbers and
        // give 0 for any unfinished level.
        const float progress = total > 0 ? static_cast<float>(experience->_pOurXpInCurrentLevel()) / total : 0;
        // An empty bar is hidden, and a short one drawn at a fifth so that it can be seen.
        const std::string fill =
            FillOf(Part<RectTransform>(garage, "_xpBarFg"), Part<RectTransform>(garage, "_xpBarBg"));
        if (progress > 0) {
            // With 30 of 600 points the progress is 0.05 and the bar should be drawn at 0.200;
            // with 300 of 600 it should be at 0.500.
            read.Share("the experience bar", fill, std::max(progress, 0.2f));
        } else {
            // With no experience in the level the fill itself should be out of sight, so both
            // sides are compared as the text "hidden".
            read.figures.push_back({read.screen, "the experience bar", fill, Hidden});
        }
    }
    const Value slots = Value::OfObject(garage).Member("_modulesButton");
    for (size_t i = 0; i < slots.Count(); ++i) {
        const auto slot = slots.Item(i).AsObject().As<EquipSlotButton>();
        // The slot's own index picks the card, while i merely numbers the slot in the figure's
        // name. An empty slot has a null card, and its label, if visible, should be blank.
        const auto card = slot ? ModuleManager::_pInstance()->_equippedModules.at(slot->_index) : nullptr;
        if (slot)
            read.Text(fmt::format("the level of the card in slot {}", i + 1), Part<Text>(slot, "_levelLabel"),
                      card ? ToText(card->_pCurrentLVL()) : "");
    }
    const auto start = garage.As<Screen_Start>();
    const auto game = GameController::_pInstance();
    const auto purchase = Part<SceneObject>(garage, "_transPurchaseBikeGO");
    // The price is read while the purchase object is up, which also needs the garage as its own
    // class to ask which vehicle is selected.
    if (!start || !game || !game->_parkedVehiclesController || !purchase || !purchase->IsActiveInHierarchy()) return;
    BikeData bike;
    const auto parked = game->_parkedVehiclesController;
    const int index = start->_pCurrentVehicleSelectionIndex();
    // An index below 0 selects no vehicle, and an unlocked one has no price to compare.
    if (index < 0 || parked->IsVehicleUnlocked(index)) return;
    // The bike is filled in through the second argument, so its cost may be used once the call has
    // returned true.
    if (!BikeDataDefinitions::_pInstance()->GetBikeData(parked->GetVehicleIdFromIndex(index), bike)) return;
    read.Text("the price of the bike", Part<Text>(garage, "_txtPurchaseBikeCost"), ToText(bike._pCost));
}

void ReadMissions(Reader read, Ref<ScreenBase> screen) {
    ReadMissionRows(read, Part<SceneObject>(screen, "_missionsGrid"), true);
    const auto manager = MissionManager::_pInstance();
    const auto timer = Part<SceneObject>(screen, "_timerObject");
    // The countdown is compared while time is left and its object is on the screen.
    if (!manager || manager->_adTimer <= 0 || !timer || !timer->IsActiveInHierarchy()) return;
    // Rounds to the nearest second before splitting: 125.4 gives 125, shown as "02:05".
    const int seconds = RoundToInt(manager->_adTimer);
    read.Text("the time until a mission may be swapped", Part<Text>(screen, "_timerLabel"),
              fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

// The upgrade of cards: the wallet, every card of the carousel, the price of the centred one, the slots.
void ReadUpgrade(Reader read, Ref<ScreenBase> screen) {
    read.Text("the wallet", Part<Text>(screen, "_studsCount"), ToText(ScreenActions::Wallet()));
    const auto start = Screen_Start::_pInstance();
    // The slot being upgraded is remembered by the garage's screen, not by this one. Without that
    // screen, -1 stands for no slot.
    const int selected = start ? start->_selectedSlot : -1;
    for (const auto button : screen->Owner()->GetComponentsInChildren<ModuleButton>()) {
        const auto card = button->_mod;
        if (!card) continue;
        const std::string name = fmt::format("card '{}'", card->_id);
        read.Text(name + "'s name", Part<Text>(button, "_nameLabel"), card->_pLocalName());
        read.Text(name + "'s level", Part<Text>(button, "_levelLabel"), ToText(card->_pCurrentLVL()));
        // The card in the slot being upgraded also tells what its next level brings.
        const int level = card->_pCurrentLVL();
        // A card at its highest level has no next one to tell of, even in the selected slot.
        // Otherwise an equipped card at level 3 there is described with levels 3 and 4.
        const bool isPreviewed = card->_pIsEquipped() && card->_pCurrentSlot() == selected && !card->_pIsMaxOut();
        read.Text(name + "'s description", Part<Text>(button, "_descriptionLabel"),
                  CardText::AtLevel(card->_pLocalDescription(), level,
                                    isPreviewed ? std::optional(level + 1) : std::nullopt));
    }
    const auto carousel = Part<ScrollComponent>(screen, "_scroller");
    // The carousel's index is used as a position in this order, so the carousel must list its
    // cards in the same order for the price to belong to the centred one.
    const auto cards = ModuleManager::_pInstance()->GetModulesUnlockedFirst();
    const int index = carousel ? carousel->_pCurrentIndex() : -1;
    const auto price = Part<Text>(screen, "_buttonUpgradeLabel");
    // The index is checked against the list before it is used, as the carousel may be missing,
    // which gives -1. A hidden button leaves the price out.
    if (index >= 0 && index < std::ssize(cards) && IsVisible(Part<Component>(screen, "_buttonUpgrade"))) {
        read.Text(fmt::format("the price of the next level of card '{}'", cards[index]->_id), price,
                  ToText(cards[index]->_pCostToLVLUp()));
    }
    const Value slots = Value::OfObject(screen).Member("_equipSlotsButton");
    for (size_t i = 0; i < slots.Count(); ++i) {
        const auto slot = slots.Item(i).AsObject().As<EquipSlotButton>();
        const auto card = slot ? ModuleManager::_pInstance()->_equippedModules.at(slot->_index) : nullptr;
        if (slot)
            read.Text(fmt::format("the level of the card in slot {}", i + 1), Part<Text>(slot, "_levelLabel"),
                      card ? ToText(card->_pCurrentLVL()) : "");
    }
}

// The leaderboard: every row, and the player's own, against the table sorted afresh.
void ReadLeaderboard(Reader read, Ref<ScreenBase> screen) {
    const auto facade = LeaderboardFacade::_pInstance();
    const auto game = GameController::_pInstance();
    if (!facade || !game) return;
    // A copy, so adding the player and sorting leave the facade's own entries as they were.
    std::vector<LeaderboardData> table = facade->_pLeaderboardEntries();
    table.push_back({ScreenActions::Localised("You.Leaderboard"), game->_pHighScore(), 0, true});
    // The player was added last and the sort is stable, so a tie ranks the player below the
    // others: against 900 and 500, a score of 500 comes third.
    std::ranges::stable_sort(table, std::greater(), &LeaderboardData::_score);
    // The rank counts from 0 as an index into the table, and is shown from 1 with a full stop:
    // index 0 reads "1.".
    const auto row = [&](const std::string& what, Ref<LeaderboardPanel> panel, size_t rank) {
        read.Text(what + "'s rank", Part<Text>(panel, "_labelPosition"), fmt::format("{}.", rank + 1));
        read.Text(what + "'s name", Part<Text>(panel, "_labelName"), table[rank]._name);
        read.Text(what + "'s distance", Part<Text>(panel, "_LabelScore"), ToText(table[rank]._score, "N0"));
    };
    // The search cannot come up empty, since the player's entry was added above.
    const auto player = std::ranges::find_if(table, &LeaderboardData::_isPlayer) - table.begin();
    std::vector<Ref<LeaderboardPanel>> grid;
    // The screen has a panel for each orientation, and the one that is visible is read.
    for (const char* field : {"_playerPanel", "_playerPanelLandscape"}) {
        if (const auto panel = Part<LeaderboardPanel>(screen, field); IsVisible(panel))
            row("the player's row", panel, player);
    }
    for (const char* field : {"_gridPortrait", "_gridLandscape"}) {
        const auto parent = Part<SceneObject>(screen, field);
        if (!parent || !parent->IsActiveInHierarchy()) continue;
        const auto rows = parent->GetComponentsInChildren<LeaderboardPanel>();
        // The first row is held to the top of the table. Rows beyond the table's end, or entries
        // beyond the last row, are not compared.
        for (size_t i = 0; i < std::min(rows.size(), table.size()); ++i) row(fmt::format("row {}", i + 1), rows[i], i);
    }
}

// True for the comma of "1,250" but not for that of "1, 2" or "a,b". The digit test checks the
// upper bound, and i > 0 keeps i - 1 from wrapping round at the start of the text.
bool IsSeparatorBetweenDigits(std::string_view text, size_t i) {
    const auto isDigit = [&](size_t at) {
        // isdigit is undefined for negative values, which a plain char may hold for bytes beyond
        // ASCII.
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    return text[i] == ',' && i > 0 && isDigit(i - 1) && isDigit(i + 1);
}

}  // namespace

// Strips what may differ without changing the meaning: tags, white space, separators within
// numbers and letter case. "<b>1,250 M</b>" becomes "1250m".
std::string Plain(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '<') {
            const size_t close = text.find('>', i);
            // A "<" that is never closed is no tag and stays as a character, so "a < b" becomes
            // "a<b".
            if (close != text.npos) {
                i = close;
                continue;
            }
        }
        // Besides the ASCII ones, the spaces that keep a number on one line: no-break, thin and narrow no-break.
        bool isSpace = false;
        // These spaces take two or three bytes in UTF-8, so they are matched as byte sequences,
        // which isspace could not do one byte at a time.
        for (const std::string_view space : {"\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF"}) {
            if (!text.substr(i).starts_with(space)) continue;
            // Stops on the last byte of the space, and the loop's own step then moves past it.
            i += space.size() - 1;
            isSpace = true;
        }
        if (isSpace || std::isspace(c) || IsSeparatorBetweenDigits(text, i)) continue;
        plain += static_cast<char>(std::tolower(c));
    }
    return plain;
}

bool Reads(const Figure& figure, std::string_view meant) {
    // A hidden side cannot be parsed as a number, so it goes to the text comparison below: hidden
    // matches hidden and no share.
    if (figure.isShare && figure.shown != Hidden && meant != Hidden) {
        float shown = 0, share = 0;
        const auto read = [](std::string_view text, float& value) {
            // Reads the number at the start of the text and ignores what follows it.
            return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
        };
        // Text that does not parse never matches. "0.667" matches "0.660", which is 0.007 away,
        // but not "0.650".
        return read(figure.shown, shown) && read(meant, share) && std::abs(shown - share) <= ShareTolerance;
    }
    return Plain(figure.shown) == Plain(meant);
}

std::vector<Figure> ShownFigures() {
    using ReadScreen = void (*)(Reader, Ref<ScreenBase>);
    // The names must equal what the screens report as their own, or the reader is never run.
    // Screens that are up together are all read, in this order.
    constexpr std::pair<const char*, ReadScreen> readers[] = {
        {"Screen_HUD", ReadHud},           {"Screen_Results", ReadResults}, {"Screen_Start", ReadGarage},
        {"Screen_Missions", ReadMissions}, {"Screen_Upgrade", ReadUpgrade}, {"Screen_Leaderboard", ReadLeaderboard},
    };
    std::vector<Figure> figures;
    for (const auto& [name, read] : readers) {
        // The braces bind a Reader to the list above, so its figures land there directly, each
        // marked with the screen's name.
        if (const auto screen = UpScreen(name)) read({figures, name}, screen);
    }
    return figures;
}
