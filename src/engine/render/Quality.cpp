#include "engine/render/Quality.h"

#include "engine/base/Global.h"
#include "engine/render/Graphics.h"

namespace engine::Quality {

namespace {

struct State {
    const std::vector<QualityLevel> levels = {{"Low", 1, 0.5f, false}, {"Medium", 1, 1, true}, {"High", 4, 1, true}};
    // Only a real graphics processor smooths edges at little cost.
    int level = Graphics::IsAvailable() && !Graphics::DeviceInfo().isSoftware ? 2 : 1;
    QualityLevel current = levels[level];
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
    if (!applyExpensiveChanges) state.current.samples = samples;
}

const QualityLevel& Current() { return Global<State>().current; }

}  // namespace engine::Quality
