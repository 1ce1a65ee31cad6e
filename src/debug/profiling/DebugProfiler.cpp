/*
 * Builds a tree of timed sections, with _currSection marking the innermost open one. Open moves
 * that cursor down to a child and Close moves it back up to the parent, so begins and ends must
 * nest. A label met again under the same parent reuses its node, whose totals then grow. Reset
 * starts the tree, and FinalizeFrame closes its root before the result is dumped or drawn.
 */
#include "debug/profiling/DebugProfiler.h"

#include "core/math/MathHelper.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

struct ProfilerStyle : GuiStyle {
    ProfilerStyle() {
        // The screen height is read only here, so a later resize leaves the font size of this
        // instance as it is.
        fontSize = ToInt(MathHelper::Lerp(0.0f, 0.0f, 1000.0f, 20.0f, Screen::Size().y));
        richText = false;
        background = Texture::White();
    }
};

}  // namespace

const GuiStyle& DebugProfiler::_defaultGuiStyle() { return Global<ProfilerStyle>(); }

DebugProfiler::DebugProfiler(int maxSections) : _sectionPool(maxSections, [] { return std::make_shared<Section>(); }) {}

void DebugProfiler::Reset() {
    _sectionPool.FreeAll();
    // Both must be null before Open, which then takes its path without a parent and records the
    // new section as the root.
    _rootSection = _currSection = nullptr;
    Open("root", false);
}

void DebugProfiler::BeginSection(std::string_view label, std::string_view firstSplitLabel) {
    Open(label, false);
    if (!firstSplitLabel.empty()) Open(firstSplitLabel, true);
}

void DebugProfiler::EndSection(bool isDumpToConsole) {
    // An open split is a child of the section being ended, so it has to close first. After
    // BeginSection("A", "x") and SplitSection("y"), this closes y, and the next line closes A.
    if (_currSection && _currSection->_isSplit) Close(false);
    if (_currSection) Close(isDumpToConsole);
}

void DebugProfiler::SplitSection(std::string_view splitLabel) {
    if (!_currSection || !_currSection->_isSplit) return;
    Close(false);
    Open(splitLabel, true);
}

void DebugProfiler::SetInt(std::string_view name, int value) {
    if (_currSection) Counter(name) = value;
}

void DebugProfiler::Increment(std::string_view name) {
    if (_currSection) Counter(name)++;
}

int& DebugProfiler::Counter(std::string_view name) {
    for (auto& [known, value] : _currSection->_intData) {
        if (known == name) return value;
    }
    // The reference points into the vector, so it holds only until another counter is added.
    // Callers use it at once.
    return _currSection->_intData.emplace_back(name, 0).second;
}

void DebugProfiler::FinalizeFrame() {
    if (!_currSection) return;
    _currSection == _rootSection ? Close(false) : Log::Warning("[DebugProfiler] Finalize error");
}

void DebugProfiler::Open(std::string_view label, bool isSplit) {
    // The link that holds the child of that label, or else the empty one after the last child.
    Section* orphan = nullptr;
    Section** link = _currSection ? &_currSection->_firstChild : &orphan;
    while (*link && (*link)->_label != label) link = &(*link)->_nextSibling;

    // The whole section is assigned, which wipes totals, counters and links left from an earlier
    // use of the pooled object.
    if (!*link) {
        *link = _sectionPool.Allocate().get();
        if (!*link) return;
        **link = {._label = std::string(label), ._isSplit = isSplit, ._parent = _currSection};
        if (!_rootSection) _rootSection = *link;
    }

    _currSection = *link;
    _currSection->_startTime = Time::Real();
    // Only the last pass restarts here; _durationAcc and _numIters carry on. Passes of 2 ms and 3
    // ms leave a duration of 3 ms and a sum of 5 ms.
    _currSection->_duration = 0;
    _currSection->_intData.clear();
    _currSection->_floatData.clear();
}

void DebugProfiler::Close(bool isDumpToConsole) {
    Section& section = *_currSection;
    section._duration = Time::Real() - section._startTime;
    section._durationAcc += section._duration;
    section._numIters++;
    if (isDumpToConsole) DumpSection(section, 0, [](const std::string& line) { Log::Info(line); });
    _currSection = section._parent;
}

void DebugProfiler::DumpSection(const Section& section, int depth,
                                const std::function<void(const std::string&)>& write) const {
    const std::string indent(2 * depth, ' ');
    const float seconds = _isShowAccumulated ? section._durationAcc : section._duration;
    write(indent + section._label + ":" + ToText(seconds * 1000, "F2") + "ms");
    for (const auto& [name, value] : section._intData) write(indent + "  " + name + ":" + ToText(value));
    for (const auto& [name, value] : section._floatData) write(indent + "  " + name + ":" + ToText(value));
    for (const Section* child = section._firstChild; child; child = child->_nextSibling)
        DumpSection(*child, depth + 1, write);
}

std::string DebugProfiler::Dump() const {
    std::string text;
    if (_rootSection) DumpSection(*_rootSection, 0, [&](const std::string& line) { text += line + "\n"; });
    return text;
}

void DebugProfiler::RenderGui(const Rect& rect, const GuiStyle* style) const {
    // The tint is shared GUI state, so the old one is put back after the box is drawn.
    const Color tint = std::exchange(Gui::Current().backgroundColor, Color::Black().WithAlpha(0.5f));
    Gui::Box(rect, Dump(), style ? *style : _defaultGuiStyle());
    Gui::Current().backgroundColor = tint;
}
