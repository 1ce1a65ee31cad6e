#!/usr/bin/env python3
"""Breaks the game on purpose, one fault at a time, and shows which test or bot notices.

Each fault is a small edit of one source file. The tree is copied once to a scratch folder and built there; then each
fault is applied, built, put through ctest and the bots, and taken back. A fault that nothing catches is a hole in the
checks, and the run fails. An edit that no longer matches its file fails too: mend the fault's pattern, not the game.

Slow (a few minutes a fault, most of it the bots), so it is run by hand, not by CI.
"""
import argparse
import concurrent.futures
import dataclasses
import os
import pathlib
import re
import shutil
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]


@dataclasses.dataclass
class Fault:
    name: str
    file: str
    pattern: str  # a regular expression that must match exactly once
    replacement: str


FAULTS = [
    # Combat
    Fault("the player takes no damage from other actors", "src/actors/bike/BikeHealth.cpp",
          r"if \(ControllerGameFeatures::_pGodModePlayer\(\)\) return;",
          "if (ControllerGameFeatures::_pGodModePlayer() || damagerActorId != -1) return;"),
    Fault("the player's sword does no damage", "src/actors/weapons/HitBox.cpp",
          r"damage \+= cards->_katanaBonusDamage;", "damage = 0;"),
    Fault("a blow is reckoned but never dealt", "src/actors/weapons/HitBox.cpp",
          r"_ownerActor->TakeDamage\(damage,", "if (!attacker->_pIsPlayer()) _ownerActor->TakeDamage(damage,"),
    Fault("the player's sword never lands", "src/actors/weapons/HitBox.cpp",
          r"if \(attacker->_pIsDead\(\) \|\| attacker == _ownerActor\) return;",
          "if (attacker->_pIsDead() || attacker == _ownerActor || attacker->_pIsPlayer()) return;"),
    Fault("the player's sword does 1 point", "src/actors/weapons/HitBox.cpp",
          r"float damage = weapon\._pDamage\(\);", "float damage = attacker->_pIsPlayer() ? 1 : weapon._pDamage();"),
    Fault("a sword card adds 1 point, whatever it says", "src/actors/weapons/HitBox.cpp",
          r"damage \+= cards->_katanaBonusDamage;", "damage += std::min(cards->_katanaBonusDamage, 1.0f);"),
    Fault("the special attack hurts nobody", "src/actors/weapons/HitBox.cpp",
          r"_ownerActor->TakeDamage\(damage,",
          "if (weapon._pDamageType() != eDamageTypeProject::SPECIAL_BLADE) _ownerActor->TakeDamage(damage,"),
    Fault("the player's death never ends the ride", "src/actors/bike/BikeHealth.cpp",
          r"if \(ride\) ride->StartEndDelay\(false\);", ""),
    Fault("enemies never attack", "src/ai/behaviours/attacks/BehaveAttack.cpp",
          r"if \(IsAble\(\) && _ownerBrain->_pHasTargetValid\(\)\) SwitchToState\(A_HASTARGET\);", ""),
    Fault("a squad never lets its swordsmen strike", "src/ai/squads/SquadBikers.cpp",
          r"return attackers < \(isMelee \? _attackersMelee : _attackersRanged\);",
          "return !isMelee && attackers < _attackersRanged;"),
    Fault("riders never close in on their places beside the player",
          "src/ai/behaviours/steering/BehaveMoveToTargetOffsetWithFallBack.cpp",
          r"STEER_VERT_VARIATION\}\.To\(error\.z\)", "STEER_VERT_VARIATION}.To(-error.z)"),
    Fault("an enemy's wind-up never ends in a stroke", "src/actors/moves/SwipeMoves.cpp",
          r"if \(_drawnSwords\) _pOwner\(\)->DrawWeaponsOfType",
          "if (_drawnSwords && _pOwner()->_pIsPlayer()) _pOwner()->DrawWeaponsOfType"),
    Fault("no enemy spawns", "src/ride/encounters/ControllerSpawnerEnemy.cpp",
          r"(void ControllerSpawnerEnemy::SpawnEntityFromList\(\) \{)", r"\1 return;"),
    Fault("stars are never used up", "src/actors/weapons/WeaponRanged.cpp", r"--_ammo;", ""),
    Fault("traffic stands still", "src/ride/encounters/ControllerSpawnerObstacle.cpp",
          r"npc->_pDoBrake\(speed == 0\);", "npc->_pDoBrake(true);"),
    Fault("a health pickup does not heal", "src/actors/pickups/ActorLogicPickup.cpp",
          r"bike\.Heal\(amount \+", "bike.Heal(0 * amount +"),
    Fault("a star pickup gives no stars", "src/actors/pickups/ActorLogicPickup.cpp",
          r"if \(data\._pAmmo\(\) != 0\) _pickerUpper->DeltaAmmoForWeapon\(eWeaponType::STAR, data\._pAmmo\(\)\);", ""),
    Fault("an energy pickup fills nothing", "src/actors/pickups/ActorLogicPickup.cpp",
          r"_pBarValueChange\(\s*AmountOrShare\(data\._pEnergyAmount", "_pBarValueChange(0 * AmountOrShare(data._pEnergyAmount"),
    Fault("a studs pickup pays nothing", "src/actors/pickups/ActorLogicPickup.cpp",
          r"if \(data\._pStuds\(\) != 0\) PayStuds\(data\._pStuds\(\)\);", ""),
    Fault("a health card has no effect", "src/progression/cards/Modifiers.cpp",
          r"Totals\(\)\._maxHealthBonus \+= _healthBonus;", ""),
    # The tutorial
    Fault("the tutorial jumps over the lesson in throwing", "src/ride/tutorial/ControllerFtue.cpp",
          r"SwitchToState\(RANGED_TEACH\);", "SwitchToState(SPECIAL_TEACH);"),
    Fault("the steering test ends after a second", "src/ride/tutorial/ControllerFtue.cpp",
          r"_timeInState >= TIME_DURING_MOVE_TEST", "_timeInState >= 1"),
    Fault("the lesson in the special attack never shows its hint", "src/screens/hud/Screen_Ftue.cpp",
          r"SetElementActive\(true, _swipeTouch\);", ""),
    # Rewards and prices
    Fault("no studs for the distance ridden", "src/screens/results/Screen_Results.cpp",
          r"ToInt\(distance \* _distanceToStudsConversion\)", "ToInt(distance * 0)"),
    Fault("no blind bag on a level-up", "src/progression/experience/ExperienceManager.cpp",
          r"_blindBags = isFirstLesson \? 1 : SavedRecord::Add\(_blindBags, 1\);", "static_cast<void>(isFirstLesson);"),
    Fault("no reward for an achievement", "src/progression/achievements/AAchievement.cpp",
          r"StudsManager::_pInstance\(\)->RewardStuds\(_reward, false\);", ""),
    Fault("bikes are free", "src/screens/menu/Screen_Start.cpp",
          r"SpendStuds\(bike\._pCost\)", "SpendStuds(0)"),
    Fault("a card's level-up is free", "src/progression/cards/Module.cpp",
          r"wallet->RewardStuds\(-cost, false\);", ""),
    # Records
    Fault("the ride's end event always counts no sword hits", "src/progression/analytics/ProjectAnalyticsFacade.cpp",
          r'\{"sword_hit", run\._pSwordHits\}', '{"sword_hit", 0}'),
    Fault("the kills stop counting after the first", "src/progression/achievements/AchievementsData.cpp",
          r"killer->_pIsPlayer\(\)\) \{\n        Count\(_totalKills\);",
          "killer->_pIsPlayer()) {\n        if (_totalKills == 0) Count(_totalKills);"),
    Fault("saves are silently not written", "src/engine/storage/StoreFile.cpp",
          r'Execute\(database, "COMMIT"\);', 'Execute(database, "ROLLBACK");'),
    Fault("a longer ride never raises the best distance", "src/ride/GameController.cpp",
          r"if \(!best \|\| \*best < Distance\)", "if (!best)"),
    Fault("the results count up to the best distance, not the one ridden", "src/screens/results/Screen_Results.cpp",
          r"CountRewards\(ToInt\(game->Distance\)", "CountRewards(ToInt(game->_pHighScore())"),
    Fault("the ride's screen shows the best distance, not this ride's", "src/screens/hud/Screen_HUD.cpp",
          r"game \? ToInt\(game->Distance\) : 0", "game ? ToInt(game->_pHighScore()) : 0"),
    Fault("the leaderboard shows this ride's distance as the best", "src/screens/results/Screen_Leaderboard.cpp",
          r'Localised\("You\.Leaderboard"\), GameController::_pInstance\(\)->_pHighScore\(\)',
          'Localised("You.Leaderboard"), GameController::_pInstance()->Distance'),
    Fault("tutorial checkpoints are not saved", "src/ride/tutorial/ControllerFtue.cpp",
          r"KeyValueStore::SetInt\(SAVE_KEY, static_cast<int>\(state\)\);", ""),
    # The machine
    Fault("pause does not freeze the ride", "src/ride/GameController.cpp",
          r"Time::SetScale\(value \? 0 : 1\);", ""),
    Fault("meshes are never drawn", "src/engine/render/MeshRenderer.cpp",
          r"if \(!_mesh \|\| !list\.ShowsLayer\(layer\)\) return;", "return;"),
    Fault("the Music switch leaves the music playing", "src/screens/settings/SettingSwitch.cpp",
          r"if \(_setting == Setting::Music\) sound->_pMusicMuted\(!IsOn\(\)\);", ""),
    Fault("the Sound switch leaves the effects playing", "src/screens/settings/SettingSwitch.cpp",
          r"if \(_setting == Setting::Sound\) sound->SetSFXChannelMute\([^;]*;", ""),
    Fault("sounds are never played", "src/engine/audio/AudioSource.cpp",
          r"if \(!clip \|\| !IsActiveAndEnabled\(\)\) return;", "return;"),
]

BOTS = {
    # Long enough for a death, and for a second ride.
    "ride": ["ride", "--seconds", "360"],
    # The second card that bags give, so that the referee has a card's bonus to hold the sword to.
    "ride-card": ["ride", "--seconds", "180", "--card", "Whetstone"],
    "first-launch": ["first-launch"],
    "tutorial-resume": ["tutorial-resume"],
    "tour": ["tour"],
    "career": ["career"],
    "monkey": ["monkey", "--seconds", "180"],
}


def run(command, cwd, timeout):
    """True when the command ends well; else the last line it printed."""
    try:
        done = subprocess.run(command, cwd=cwd, capture_output=True, text=True, errors="replace", timeout=timeout)
    except subprocess.TimeoutExpired:
        return f"no end within {timeout} s"
    if done.returncode == 0:
        return True
    # A bot says why on its error stream, before its summary.
    lines = [line for line in (done.stderr or done.stdout).splitlines() if line.strip()]
    return lines[-1][:160] if lines else f"exit {done.returncode}"


def build(tree, jobs):
    for command in (["cmake", "--preset", "release", "--log-level=WARNING"],
                    ["cmake", "--build", "--preset", "release", "--parallel", str(jobs)]):
        outcome = run(command, tree, 3600)
        if outcome is not True:
            return outcome
    return True


def checks(tree, jobs):
    """Each check's outcome, by name."""
    tasks = {"ctest": ["ctest", "--preset", "release", "--parallel", str(jobs), "--timeout", "300"]}
    for name, bot in BOTS.items():
        profile = tree / "build" / "mutant-profiles" / name
        shutil.rmtree(profile, ignore_errors=True)
        tasks[name] = [str(tree / "build" / "playtest"), *bot, "--profile", str(profile)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(2, jobs // 2)) as pool:
        futures = {name: pool.submit(run, command, tree, 1800) for name, command in tasks.items()}
        return {name: future.result() for name, future in futures.items()}


def copy_tree(scratch):
    """The sources as they stand, without builds or history; the scratch build is kept between runs."""
    scratch.mkdir(parents=True, exist_ok=True)
    listed = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], cwd=ROOT,
                            capture_output=True, check=True).stdout.decode().split("\0")
    names = {name for name in listed if name and (ROOT / name).is_file()}
    for name in names:
        source, target = ROOT / name, scratch / name
        if not target.exists() or target.read_bytes() != source.read_bytes():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(source, target)  # a new time, so that the build sees the change
    for path in scratch.rglob("*"):  # files that the tree has lost since the last run
        name = path.relative_to(scratch).as_posix()
        if path.is_file() and not name.startswith("build/") and name not in names:
            path.unlink()


def apply(tree, fault):
    path = tree / fault.file
    original = path.read_text()
    changed, count = re.subn(fault.pattern, fault.replacement, original)
    if count != 1:
        raise SystemExit(f"'{fault.name}': {fault.file} matches {count} times, not once; mend the fault's pattern")
    path.write_text(changed)
    return original


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--only", help="only the faults whose name matches this regular expression")
    parser.add_argument("--scratch", type=pathlib.Path, default=ROOT / "build" / "mutants",
                        help="where the copy of the tree is built (default: build/mutants)")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 2))
    options = parser.parse_args()

    faults = [fault for fault in FAULTS if not options.only or re.search(options.only, fault.name)]
    tree = options.scratch.resolve()
    copy_tree(tree)
    for fault in faults:  # every pattern is checked before anything slow starts
        (tree / fault.file).write_text(apply(tree, fault))

    started = time.monotonic()
    outcome = build(tree, options.jobs)
    if outcome is not True:
        raise SystemExit(f"the unbroken copy does not build: {outcome}")
    baseline = checks(tree, options.jobs)
    failing = {name: why for name, why in baseline.items() if why is not True}
    if failing:
        raise SystemExit(f"the unbroken game already fails, so nothing can be learnt: {failing}")
    print(f"unbroken: every check passes ({time.monotonic() - started:.0f} s)", flush=True)

    names = list(baseline)
    rows = []
    for fault in faults:
        original = apply(tree, fault)
        try:
            outcome = build(tree, options.jobs)
            if outcome is not True:  # the compiler is no check of the game's
                raise SystemExit(f"'{fault.name}' does not build ({outcome}); mend the fault so that it does")
            results = checks(tree, options.jobs)
        finally:
            (tree / fault.file).write_text(original)
        caught = [name for name in names if results[name] is not True]
        rows.append((fault.name, caught))
        print(f"{fault.name}: caught by {', '.join(caught) or 'NOTHING'}", flush=True)
        for name in caught:
            print(f"    {name}: {results[name]}", flush=True)

    width = max(len(name) for name, _ in rows)
    print("\n" + "fault".ljust(width) + "  " + "  ".join(names))
    for name, caught in rows:
        marks = "  ".join(("x" if check in caught else "-").center(len(check)) for check in names)
        print(name.ljust(width) + "  " + marks)
    missed = [name for name, caught in rows if not caught]
    print(f"\nfaults: {len(rows) - len(missed)} caught, {len(missed)} missed")
    build(tree, options.jobs)  # leaves the scratch copy unbroken
    sys.exit(1 if missed else 0)


if __name__ == "__main__":
    main()
