/*
 * Keeps the current quality level and lowers it when frames run late for too long. NoteFrameTime
 * gathers lateness and calls SetLevel past the limit, which turns smoothing off and thereby ends
 * the measuring.
 */
#include "engine/render/Quality.h"

#include "engine/base/Options.h"

namespace engine::Quality {

namespace {

constexpr int Medium = 1, High = 2;
constexpr float Tolerance = 1.08f;  // of the wanted frame time
constexpr float MaxLateness = 0.25f;
constexpr float MaxLatenessPerFrame = 0.02f;  // so that a few long frames, as in loading, decide nothing

struct State {
    const std::vector<QualityLevel> levels = {{"Low", 1, 0.5f, false}, {"Medium", 1, 1, true}, {"High", 4, 1, true}};
    int level = CurrentOptions().display == DisplayKind::Window ? High : Medium;
    // Built from the two members above, so their order of declaration matters.
    QualityLevel current = levels[level];
    bool smoothingChosen = false;
    float lateness = 0;  // seconds
};

}  // namespace

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const QualityLevel& level : Global<State>().levels) names.push_back(level.name);
    return names;
}

int Level() { return Global<State>().level; }

void SetLevel(int level, bool applyExpensiveChanges) {
    State& state = Global<State>();
    if (level < 0 || level >= std::ssize(state.levels)) return;
    const int samples = state.current.samples;
    state.level = level;
    state.current = state.levels[level];
    state.smoothingChosen = applyExpensiveChanges;
    // Keeps the sample count in use: going from High to Low this way leaves 4 samples.
    if (!applyExpensiveChanges) state.current.samples = samples;
}

const QualityLevel& Current() { return Global<State>().current; }

void StartAsWindow() {
    State& state = Global<State>();
    state.level = High;
    state.current = state.levels[High];
    state.smoothingChosen = false;
    state.lateness = 0;
}

void NoteFrameTime(float seconds, float wanted) {
    State& state = Global<State>();
    if (state.smoothingChosen || state.current.samples == 1) return;
    // Frames within the tolerance pay lateness back, never below zero. At a wanted 0.0167 s the
    // limit is about 0.018, so frames of 0.025 add 0.007 each and pass 0.25 after some 36. With
    // the cap it takes at least 13 late frames.
    state.lateness = std::max(0.0f, state.lateness + std::min(seconds - wanted * Tolerance, MaxLatenessPerFrame));
    // The minimum keeps Low at Low, where samples may remain from High.
    if (state.lateness > MaxLateness) SetLevel(std::min(state.level, Medium));
}

}  // namespace engine::Quality
