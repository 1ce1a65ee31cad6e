/// The components that own a profiler, and draw and restart it in every frame while their object is active.
#pragma once

#include "core/reflection/TypeName.h"
#include "debug/profiling/DebugProfiler.h"
#include "engine/scene/Component.h"

namespace TavrinEngine {

class DebugProfilerBase : public engine::Component, public engine::GuiListener {
public:
    static void Describe(engine::Type<DebugProfilerBase>& type);

    /// Fills an empty slot with a new, disabled profiler.
    template <class T>
    static void EnsureInstance(engine::Ref<T>& slot) {
        if (slot) return;
        slot = engine::SceneObject::Create(FullTypeName(typeid(T)))->template AddComponent<T>();
        slot->_pIsEnabled(false);
    }

    bool _pIsEnabled() const { return Owner()->IsActive(); }
    void _pIsEnabled(bool isEnabled) { Owner()->SetActive(isEnabled); }
    bool _pIsShowAccumulated() const { return _profiler && _profiler->IsShowAccumulated(); }
    void _pIsShowAccumulated(bool isShown);

    // These do nothing while it is disabled.
    void BeginSection(std::string_view label, std::string_view firstSplitLabel = {});
    void EndSection(bool isDumpToConsole = false);
    void SplitSection(std::string_view splitLabel);
    void SetInt(std::string_view name, int value);
    void Increment(std::string_view name);

    std::string Dump() const { return _profiler ? _profiler->Dump() : ""; }

private:
    void OnWake() override { _profiler.emplace(_maxSections); }
    void OnStart() override { _profiler->Reset(); }
    void OnGui() override;
    bool IsMeasuring() const { return _profiler && _pIsEnabled(); }

    int _maxSections = 128;
    engine::Rect _outputRectNorm{0, 0, 1, 1};  // fractions of the screen
    std::optional<DebugProfiler> _profiler;
    engine::Rect _outputRectScreen;
};

/// The profiler of the whole application.
class MainProfiler : public DebugProfilerBase {
public:
    static engine::Ref<MainProfiler> _pInstance();
};

}  // namespace TavrinEngine
