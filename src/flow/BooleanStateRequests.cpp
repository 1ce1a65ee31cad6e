/*
 * Keeps the requests in one list and works the state out anew from it rather than storing the
 * result. Adding, removing, clearing and changing the default all end in RefreshState, which goes
 * through CheckState to GetDesiredState and then calls the setter only if the getter disagrees.
 * FindRequest decides which stored entry an add or remove refers to, so the id fields chosen at
 * construction shape both.
 */
#include "flow/BooleanStateRequests.h"

#include "debug/pages/TavrinDebugMenu.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

using namespace engine;

BooleanStateRequests::BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState,
                                           ERequestField requestIdFields)
    : _setState(std::move(setState)),
      _getState(std::move(getState)),
      _defaultState(defaultState),
      _requestIdFields(requestIdFields) {
    // The list is still empty here, so this compares the getter with the default and calls the
    // setter only if they differ.
    RefreshState();
}

void BooleanStateRequests::RequestState(bool wantRequest, Source source, int priority, bool wantState) {
    if (wantRequest) {
        AddStateRequest(source, priority, wantState);
    } else {
        RemoveStateRequest(source, priority, wantState);
    }
}

void BooleanStateRequests::AddStateRequest(Source source, int priority, bool state) {
    if (!source) return Log::Error(fmt::format("{}Can not add request with null source!", LOG_TAG));
    if (Request* request = FindRequest(source, priority, state)) {
        // An identical request changes nothing, so it skips the refresh; otherwise the entry is
        // overwritten in place. With the default id fields, a source that asked at priority 0 and
        // now asks at 5 still has one entry.
        if (request->_source == source && request->_priority == priority && request->_state == state) return;
        *request = {source, priority, state};
    } else {
        _requests.push_back({source, priority, state});
    }
    RefreshState();
}

void BooleanStateRequests::RemoveStateRequest(Source source, int priority, bool state) {
    // A source that has been destroyed can still be named to take its request back.
    if (source.Id() == 0) Log::Warning(fmt::format("{}Removing request with null source!", LOG_TAG));
    // Fields outside the id fields are not compared: by default a source's request goes whatever
    // priority and state are passed. An unknown request is ignored without a refresh.
    if (const Request* request = FindRequest(source, priority, state)) {
        _requests.erase(_requests.begin() + (request - _requests.data()));
        RefreshState();
    }
}

void BooleanStateRequests::SetDefaultState(bool defaultState) {
    _defaultState = defaultState;
    RefreshState();
}

void BooleanStateRequests::Clear() {
    _requests.clear();
    RefreshState();
}

void BooleanStateRequests::CheckState(const DSetState& onDifferent, bool isRefreshing) {
    const bool desired = GetDesiredState(isRefreshing);
    if (_getState() != desired) onDifferent(desired);
}

bool BooleanStateRequests::GetDesiredState(bool isRefreshing) {
    // Purging comes first so that a destroyed source cannot win or cause a conflict.
    const bool hasRemoved = std::erase_if(_requests, [](const Request& request) { return !request._source; }) > 0;

    bool desired = _defaultState;
    if (!_requests.empty()) {
        const Request best = *std::ranges::max_element(_requests, {}, &Request::_priority);
        // With (0, true), (5, false) and (5, true), best is (5, false); the third entry disagrees
        // at 5, so ResolveConflict(5) decides and the entry at 0 has no say.
        const bool hasConflict = std::ranges::any_of(_requests, [&](const Request& request) {
            return request._priority == best._priority && request._state != best._state;
        });
        desired = hasConflict ? ResolveConflict(best._priority) : best._state;
    }
    // A purge may have changed the outcome, so the setter must hear of it even when the caller
    // only asked. CheckState then passes isRefreshing as true, which keeps the two methods from
    // calling each other again.
    if (hasRemoved && !isRefreshing) RefreshState();
    return desired;
}

BooleanStateRequests::Request* BooleanStateRequests::FindRequest(Source source, int priority, bool state) {
    // A field is ignored when adding its bit changes the mask: with SOURCE (1), PRIORITY gives 1 |
    // 2 = 3, so priorities are not compared.
    const auto ignores = [&](ERequestField field) { return (_requestIdFields | field) != _requestIdFields; };
    for (Request& request : _requests) {
        if ((ignores(ERequestField::SOURCE) || request._source.Id() == source.Id()) &&
            (ignores(ERequestField::PRIORITY) || request._priority == priority) &&
            (ignores(ERequestField::STATE) || request._state == state)) {
            return &request;
        }
    }
    return nullptr;
}

void BooleanStateRequests::ForEachStateRequest(const std::function<void(Source, int, bool)>& callback) const {
    if (!callback) return;
    // Walks a copy, so the callback may add or remove requests without invalidating the loop.
    for (const Request& request : std::vector(_requests)) callback(request._source, request._priority, request._state);
}

std::unique_ptr<TavrinDebugMenu> BooleanStateRequests::CreateDebugMenu(const std::string& menuName) {
    const Ref<BooleanStateRequests> self = this;
    auto menu = std::make_unique<TavrinDebugMenu>(menuName, true);
    menu->AddInfoTextFunction([self] { return self ? self->StatusText() : ""; }, false);
    menu->AddButton(std::make_unique<TavrinDebugMenuButton>(menu.get(), "Reset State", [self] {
        if (self) self->ResetState();
    }));
    return menu;
}

std::string BooleanStateRequests::StatusText() {
    std::string text = "Current State: " + ToText(_getState()) + "\n";
    // GetDesiredState also drops destroyed sources, which has to happen before the loop below
    // dereferences each source.
    text += "Desired State: " + ToText(GetDesiredState()) + "\nRequests:\n";
    ForEachStateRequest([&](Source source, int priority, bool state) {
        text += source->ToString() + ": " + ToText(state) + " (" + ToText(priority) + ")\n";
    });
    return text;
}
