/// Measures the named, nested sections of one frame in real time.
#pragma once

#include "core/pools/ObjectPool.h"
#include "engine/gui/immediate/ImmediateGui.h"

class DebugProfiler {
public:
    struct Section {
        /// In order of first use.
        template <class T>
        using Counters = std::vector<std::pair<std::string, T>>;

        std::string fullLabel() const { return _parent ? _parent->fullLabel() + "/" + _label : _label; }

        std::string _label;
        bool _isSplit = false;  // one of a chain of siblings that SplitSection moves along
        // Seconds.
        float _startTime = 0;
        float _duration = 0;
        float _durationAcc = 0;
        int _numIters = 0;
        Counters<int> _intData;
        Counters<float> _floatData;
        Section* _parent = nullptr;
        Section* _firstChild = nullptr;
        Section* _nextSibling = nullptr;
    };

    static const engine::GuiStyle& _defaultGuiStyle();

    /// A section beyond that many is not opened, so its end closes the enclosing one.
    explicit DebugProfiler(int maxSections);

    /// Whether a section shows the sum of its passes, or only the last.
    bool IsShowAccumulated() const { return _isShowAccumulated; }
    void IsShowAccumulated(bool isShown) { _isShowAccumulated = isShown; }

    /// Starts a new tree, with "root" open.
    void Reset();
    void BeginSection(std::string_view label, std::string_view firstSplitLabel = {});
    void EndSection(bool isDumpToConsole = false);
    void SplitSection(std::string_view splitLabel);
    void SetInt(std::string_view name, int value);
    void Increment(std::string_view name);
    void FinalizeFrame();

    std::string Dump() const;
    void RenderGui(const engine::Rect& rect, const engine::GuiStyle* style = nullptr) const;

private:
    void Open(std::string_view label, bool isSplit);
    void Close(bool isDumpToConsole);
    int& Counter(std::string_view name);
    void DumpSection(const Section& section, int depth, const std::function<void(const std::string&)>& write) const;

    bool _isShowAccumulated = true;
    Section* _rootSection = nullptr;
    Section* _currSection = nullptr;
    TavrinEngine::ObjectPool<std::shared_ptr<Section>> _sectionPool;
};
