/*
 * Runs queued actions in order and announces their starts and ends through events. _nextNode parts
 * what was started or skipped from what still waits, and _numActive counts the started ones that
 * have not ended; the queue is done when nothing waits and that count is 0. Listeners may change
 * the queue in the middle of a call, so nodes are held by shared pointer and looked up again after
 * an event.
 */
#include "services/downloads/ActionQueue.h"

#include "core/events/SimpleIntegerIdGenerator.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"

using namespace engine;

namespace TavrinEngine {
namespace {

struct Statics {
    SimpleIntegerIdGenerator _sActionIdGenerator;
};

}  // namespace

// Dropped actions get no ended event, and a late OnActionComplete() for one only logs a warning.
void ActionQueue::Reset() {
    _nodes.clear();
    _actionGroups.clear();
    _nextNode = _numActive = 0;
}

int ActionQueue::AddAction(std::function<void()> action, const std::function<void(int)>& onActionAdded,
                           bool isAsyncAction, std::string name, const std::string& groupId, EActionStart start) {
    if (!action) return -1;
    const int id = Global<Statics>()._sActionIdGenerator._pNew();
    if (!groupId.empty()) _actionGroups[groupId].push_back(id);
    _nodes.insert(start == EActionStart::LAST ? _nodes.end() : _nodes.begin() + _nextNode,
                  std::make_shared<Node>(id, std::move(action), isAsyncAction, name.empty() ? "unnamed action" : name,
                                         EActionState::WAITING));
    // Comes before a NOW action starts, so the caller knows the id by then. The call may itself
    // change the queue, hence the check that follows.
    if (onActionAdded) onActionAdded(id);
    if (start == EActionStart::NOW && _pIsNextAction()) DoNextAction();
    return id;
}

void ActionQueue::DoActions(const std::function<bool()>& isNextActionAllowed) {
    while (_pIsNextAction() && (!isNextActionAllowed || isNextActionAllowed())) DoNextAction();
}

void ActionQueue::DoActions(int maxActions) {
    // Each action taken counts, even one that ends at once: with one active and a limit of 3, at
    // most two more are taken.
    int count = _numActive;
    DoActions([&] { return count++ < maxActions; });
}

void ActionQueue::DoActions(float maxSeconds, const std::function<float()>& getSystemSeconds) {
    const float start = getSystemSeconds();
    // Tested before each action, so the last one may run past the limit.
    DoActions([&] { return getSystemSeconds() - start < maxSeconds; });
}

void ActionQueue::DoNextAction() {
    // Moves on before the action runs, so an action that calls DoActions() itself gets the one
    // after it.
    const NodePtr node = _nodes[_nextNode++];
    // Its end was announced when it was cancelled, but the queue may have been waiting only for
    // this skip.
    if (node->_state == EActionState::CANCELLED) return CheckAllEnded();
    if (node->_state != EActionState::WAITING) return ReportState(*node);

    const std::function<void()> action = node->_action;  // the node lets go of it when it ends
    SetActionState(node, EActionState::ACTIVE);
    Guarded(this, action);
    if (!node->_isAsync) SetActionState(node, EActionState::COMPLETE);
}

void ActionQueue::OnActionComplete(int actionId) {
    const NodePtr node = Find(actionId);
    if (!node) return Log::Warning(fmt::format("{}Failed to find action {}", _pLogTag(), actionId));
    if (node->_state == EActionState::ACTIVE) return SetActionState(node, EActionState::COMPLETE);
    if (node->_state != EActionState::CANCELLED) ReportState(*node);
}

void ActionQueue::CancelAction(int actionId) {
    if (const NodePtr node = Find(actionId)) SetActionState(node, EActionState::CANCELLED);
}

void ActionQueue::CancelActions(const std::string& groupId) {
    const auto group = _actionGroups.find(groupId);
    if (group == _actionGroups.end()) return;
    // Loops over a copy, since a listener may reset the queue and clear the group's own list.
    for (const int id : std::vector(group->second)) CancelAction(id);
}

bool ActionQueue::IsAllActionsEnded(const std::string& groupId) const {
    if (groupId.empty()) return _pIsAllActionsEnded();
    const auto group = _actionGroups.find(groupId);
    // Ids stay in a group after their nodes are removed, so one that is not found counts as ended,
    // as does an unknown group.
    return group == _actionGroups.end() ||
           std::ranges::all_of(group->second, [this](int id) { return !Find(id) || Find(id)->HasEnded(); });
}

ActionQueue::NodePtr ActionQueue::Find(int actionId) const {
    const auto node = std::ranges::find(_nodes, actionId, &Node::_actionId);
    return node != _nodes.end() ? *node : nullptr;
}

void ActionQueue::SetActionState(NodePtr node, EActionState state) {
    if (node->HasEnded() || !Find(node->_actionId)) return;  // a reset may have dropped it
    if (std::exchange(node->_state, state) == EActionState::ACTIVE) --_numActive;
    if (state == EActionState::ACTIVE) {
        ++_numActive;
        return _pOnActionStarted(node->_actionId);
    }

    node->_action = nullptr;
    _pOnActionEnded(node->_actionId);
    const auto place = std::ranges::find(_nodes, node);
    if (_removePolicy == EActionRemovePolicy::ON_ONE_ENDED && place != _nodes.end()) {
        // Keeps pointing at the same action: with _nextNode at 3, erasing index 1 moves that
        // action to index 2.
        if (place - _nodes.begin() < _nextNode) --_nextNode;
        _nodes.erase(place);
    }
    CheckAllEnded();
}

void ActionQueue::CheckAllEnded() {
    if (!_pIsAllActionsEnded()) return;
    _pOnAllActionsEnded();
    // A listener may have added more.
    if (_removePolicy == EActionRemovePolicy::ON_ALL_ENDED && _pIsAllActionsEnded()) Reset();
}

void ActionQueue::ReportState(const Node& node) const {
    Log::Error(_pLogTag() + "Unexpected action state: " + EnumName(node._state));
}

}  // namespace TavrinEngine
