/*
 * Passes section calls on to an owned profiler, but only while the owner object is active. Each
 * repaint closes the tree, draws it and starts a new one, so a drawing covers what was measured
 * since the previous repaint.
 */
#include "debug/profiling/DebugProfilerBase.h"

#include "engine/base/Global.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace TavrinEngine {

namespace {

struct MainProfilerSlot {
    Ref<MainProfiler> _instance;
};

}  // namespace

void DebugProfilerBase::Describe(Type<DebugProfilerBase>& type) {
    type.Field("_maxSections", &DebugProfilerBase::_maxSections)
        .Field("_outputRectNorm", &DebugProfilerBase::_outputRectNorm);
}

void DebugProfilerBase::_pIsShowAccumulated(bool isShown) {
    if (_profiler) _profiler->IsShowAccumulated(isShown);
}

void DebugProfilerBase::BeginSection(std::string_view label, std::string_view firstSplitLabel) {
    if (IsMeasuring()) _profiler->BeginSection(label, firstSplitLabel);
}

void DebugProfilerBase::EndSection(bool isDumpToConsole) {
    if (IsMeasuring()) _profiler->EndSection(isDumpToConsole);
}

void DebugProfilerBase::SplitSection(std::string_view splitLabel) {
    if (IsMeasuring()) _profiler->SplitSection(splitLabel);
}

void DebugProfilerBase::SetInt(std::string_view name, int value) {
    if (IsMeasuring()) _profiler->SetInt(name, value);
}

void DebugProfilerBase::Increment(std::string_view name) {
    if (IsMeasuring()) _profiler->Increment(name);
}

void DebugProfilerBase::OnGui() {
    // Other GUI events must not get past this, or they would finish and clear the tree too early.
    if (!_profiler || Gui::CurrentEvent() != GuiEvent::Repaint) return;
    _profiler->FinalizeFrame();
    const Vector2 screen = Screen::Size();
    _outputRectScreen = Rect::FromMinMax(Scale(_outputRectNorm.Min(), screen), Scale(_outputRectNorm.Max(), screen));
    _profiler->RenderGui(_outputRectScreen);
    // This comes last because it frees the sections that RenderGui has just read.
    _profiler->Reset();
}

Ref<MainProfiler> MainProfiler::_pInstance() {
    Ref<MainProfiler>& instance = Global<MainProfilerSlot>()._instance;
    // Creates the profiler on the first call, disabled, so nothing is measured until someone
    // enables it.
    EnsureInstance(instance);
    instance->Owner()->KeepAcrossScenes();
    return instance;
}

}  // namespace TavrinEngine
