/*
 * Turns a location's JSON into two parallel lists, screens and argument texts, and combines such
 * pairs. Names are resolved while the JSON is parsed, so screens must be registered before it is
 * read. Merging builds a new object and leaves both inputs as they were.
 */
#include "core/json/JsonExtensions.h"
#include "engine/base/Text.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

ScreenFacade::FlowData::FlowData(const JsonPtr& screenData,
                                 const std::function<ScreenRef(const std::string&)>& findScreen) {
    if (!screenData) return;
    for (const JsonPtr& entry : screenData->IsString() ? JsonData::List{screenData} : screenData->Elements()) {
        // Both lists grow before the entry is checked, so a null or non-text entry still takes a
        // slot and the indexes stay aligned.
        ScreenRef& screen = _screens.emplace_back();
        std::string& arguments = _screenArgs.emplace_back();
        if (!entry || !entry->IsString()) continue;

        const std::vector<std::string> parts = Split(entry->AsString(), '?');
        // "Shop?tab=2" gives the name Shop and the arguments tab=2; a second question mark blanks
        // the name and leaves the arguments empty.
        const std::string name = parts.size() <= 2 ? parts[0] : "";
        if (parts.size() == 2) arguments = parts[1];
        screen = findScreen(name);
        if (!screen) Log::Error("[ScreenFacade.FlowData.Init] No screen named: " + name);
    }
}

void ScreenFacade::FlowData::Copy(const IFlowData* other) {
    _screens = other ? other->_pScreens() : ScreenList();
    _screenArgs = other ? other->_pScreenArgs() : std::vector<std::string>();
}

void ScreenFacade::FlowData::Merge(const IFlowData* other) {
    if (!other) return;
    // Matches are sought in the list as it was, so a new screen that the other names twice is
    // added twice. Merging A, B with B, C gives A, B, C, with B's arguments taken from the other.
    const ScreenList before = _screens;
    for (int i = 0; i < other->_pScreensCount(); i++) {
        const auto found = std::find(before.begin(), before.end(), other->_pScreens()[i]);
        if (found != before.end()) {
            _screenArgs[found - before.begin()] = other->_pScreenArgs()[i];
        } else {
            _screens.push_back(other->_pScreens()[i]);
            _screenArgs.push_back(other->_pScreenArgs()[i]);
        }
    }
}

JsonPtr ScreenFacade::FindFlowScreenData(const JsonPtr& locationData) {
    return Extensions::TryGet(locationData, "screen");
}

std::shared_ptr<ScreenFacade::FlowData> ScreenFacade::ReadFlowScreenData(const JsonPtr& screenData) const {
    return std::make_shared<FlowData>(screenData, [this](const std::string& name) { return FindScreen(name); });
}

std::shared_ptr<ScreenFacade::FlowData> ScreenFacade::MergeFlowData(const IFlowData* a, const IFlowData* b) {
    const auto merged = std::make_shared<FlowData>();
    merged->Copy(a);
    merged->Merge(b);
    return merged;
}
