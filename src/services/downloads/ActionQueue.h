/// Starts actions in order, and tracks those that finish later.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"

namespace TavrinEngine {

/// Actions and listeners may add to the queue, cancel, or reset it. An empty group id means no group.
class ActionQueue : public engine::Object {
public:
    ENGINE_NESTED_ENUM(EActionState, NULL_STATE, WAITING, ACTIVE, COMPLETE, CANCELLED);
    /// NEXT goes before everything not yet started; NOW also starts at once, whatever the limit.
    enum class EActionStart { LAST, NEXT, NOW };
    enum class EActionRemovePolicy { ON_ALL_ENDED, ON_ONE_ENDED, UNMANAGED };

    explicit ActionQueue(std::string name = "unnamed queue") : _name(std::move(name)) {}

    void Reset();
    void SetActionRemovePolicy(EActionRemovePolicy policy) { _removePolicy = policy; }

    /// Gives the action's id, which is unique across queues, or -1 without an action.
    int AddAction(std::function<void()> action, const std::function<void(int)>& onActionAdded = {},
                  bool isAsyncAction = false, std::string name = {}, const std::string& groupId = {},
                  EActionStart start = EActionStart::LAST);
    void DoActions(const std::function<bool()>& isNextActionAllowed = {});
    /// Counting those that are active already.
    void DoActions(int maxActions);
    void DoActions(float maxSeconds, const std::function<float()>& getSystemSeconds);
    void OnActionComplete(int actionId);
    void CancelAction(int actionId);
    void CancelActions(const std::string& groupId);

    bool IsAllActionsEnded(const std::string& groupId) const;
    bool _pIsNextAction() const { return _nextNode < _pTotalCount(); }
    bool _pIsEmpty() const { return !_pIsNextAction(); }
    bool _pIsAllActionsEnded() const { return _pIsEmpty() && _numActive == 0; }
    int _pTotalCount() const { return static_cast<int>(_nodes.size()); }
    int _pActiveCount() const { return _numActive; }
    std::string _pLogTag() const { return "[ActionQueue:" + _name + "] "; }

    engine::Event<int> _pOnActionStarted;
    engine::Event<int> _pOnActionEnded;
    engine::Event<> _pOnAllActionsEnded;

private:
    struct Node {
        bool HasEnded() const { return _state == EActionState::COMPLETE || _state == EActionState::CANCELLED; }

        int _actionId;
        std::function<void()> _action;
        bool _isAsync;
        std::string _name;
        EActionState _state;
    };
    using NodePtr = std::shared_ptr<Node>;

    NodePtr Find(int actionId) const;
    void DoNextAction();
    void SetActionState(NodePtr node, EActionState state);
    void CheckAllEnded();
    void ReportState(const Node& node) const;

    std::string _name;
    EActionRemovePolicy _removePolicy = EActionRemovePolicy::ON_ALL_ENDED;
    std::vector<NodePtr> _nodes;
    std::map<std::string, std::vector<int>> _actionGroups;
    int _nextNode = 0;  // everything before it has been started or skipped
    int _numActive = 0;
};

}  // namespace TavrinEngine
