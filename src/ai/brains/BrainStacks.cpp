// The part of BrainActorBase that makes behaviours and keeps its stacks.

#include "actors/framework/ActorLogicBase.h"
#include "ai/behaviours/BehavePool.h"
#include "ai/behaviours/BehaviourKind.h"
#include "ai/behaviours/attacks/BehaveAttackCore.h"
#include "ai/behaviours/points/BehaveMoveToPosition.h"
#include "ai/behaviours/points/BehaveMoveToTarget.h"
#include "ai/behaviours/points/BehaveMoveWithinRange.h"
#include "ai/paths/PathNodeGroup.h"
#include "ai/paths/VCSBehaviours.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// A name found neither here nor in a subclass's table resolves to NONE with a warning, so renaming
// a row cuts off whatever still asks for the old name.
constexpr BehaviourKind CORE_BEHAVIOURS[] = {
    BehaviourKind::Of<BehaveAttackRangedCore>("ATTACK_RANGED_CORE"),
    BehaviourKind::Of<BehaveMoveWithinRange>("MOVE_WITHIN_RANGE"),
    BehaviourKind::Of<BehaveMoveToTarget>("MOVE_TO_TARGET"),
    BehaviourKind::Of<BehaveAttackMeleeCore>("ATTACK_MELEE_CORE"),
    BehaviourKind::Of<BehaveMoveToPosition>("MOVE_TO_POSIITON"),
    BehaviourKind::Of<VCSBehaveAtNodeDefault>("VCS_AT_NODE_DEFAULT"),
    BehaviourKind::Of<VCSBehaveTraverseLinkDefault>("VCS_TRAVERS_LINK_DEFAULT"),
    BehaviourKind::Of<VCSBehaveTraverseLinkWaitOnThreat>("VCS_TRAVERS_LINK_WAIT_ON_THREAT"),
    BehaviourKind::Of<BehaveReturnHome>("RETURN_HOME"),
};

// The order in which tops are stepped and searched. ROOT comes last, so what it pushes onto
// another stack is first stepped in the next pass.
constexpr eBType ALL_STACKS[] = {eBType::MOVE, eBType::ATTACK, eBType::MISC, eBType::ROOT};

bool Selects(eBType selection, eBType stack) { return selection == stack || selection == eBType::NUM_BTYPE; }

}  // namespace

int BrainActorBase::GetBehaviourEnumFromNameString(std::string_view name) const {
    if (const auto* kind = BehaviourKind::Find(CORE_BEHAVIOURS, &BehaviourKind::name, name)) return kind->id;
    if (name != "NONE") {
        Log::Warning(
            fmt::format("{}GetBehaviourEnumFromNameString - enum entry not found: {}", DEBUG_LOG_PREFIX, name));
    }
    return eBehaviourCore::NONE;
}

void BrainActorBase::CreateBehaviour(int behaviour, std::unique_ptr<BehaveBase>& slot) const {
    if (const auto* kind = BehaviourKind::Find(CORE_BEHAVIOURS, &BehaviourKind::id, behaviour)) {
        slot = kind->create();
    } else {
        // The slot stays as the caller passed it.
        Log::Error(fmt::format("{}CreateBehaviour - ERROR, unknown Behaviour type: {}", DEBUG_LOG_PREFIX, behaviour));
    }
}

void BrainActorBase::InitialiseBehaviours() {
    _hasStacks = true;
    // Handed back rather than dropped, or the pool would keep them lent out for ever.
    RemoveBehaviour(eBType::NUM_BTYPE);
    // Defaults are wiped here, so they have to be set after this call; until then a revert just
    // empties the stacks.
    _defaultBehaviours.fill(eBehaviourCore::NONE);
}

BehaveBase* BrainActorBase::GetCurrentBehaviourOfType(eBType type) const {
    const size_t index = size_t(type);
    // NUM_BTYPE fails the range test and gives null, as an empty stack does.
    return index < NUM_STACKS && !_behaviour[index].empty() ? _behaviour[index].front() : nullptr;
}

int BrainActorBase::GetCurrentBehaviourIdFromType(eBType type) const {
    const BehaveBase* top = GetCurrentBehaviourOfType(type);
    return top ? top->_pBehaviourType() : eBehaviourCore::NONE;
}

eBType BrainActorBase::FindStackRunning(int behaviour) const {
    // Only the tops are compared, so a paused behaviour further down is not found.
    for (const eBType stack : ALL_STACKS) {
        if (GetCurrentBehaviourIdFromType(stack) == behaviour) return stack;
    }
    return eBType::NUM_BTYPE;
}

void BrainActorBase::StepTopBehaviours(void (BehaveBase::*step)()) {
    // Each top is looked up when its turn comes, because behaviours push and pop.
    for (const eBType stack : ALL_STACKS) {
        if (BehaveBase* top = GetCurrentBehaviourOfType(stack)) (top->*step)();
    }
}

bool BrainActorBase::CanPushOn(eBType type, const std::string& behaviourText) const {
    // Pushes are refused until InitialiseBehaviours has run.
    if (size_t(type) < NUM_STACKS) return _hasStacks;
    Log::Warning(
        fmt::format("{}PushBehaviour - not type was specified so we dont know which list to add the new "
                    "behaviour to, nothing will be done. behaviour: {}",
                    DEBUG_LOG_PREFIX, behaviourText));
    return false;
}

BehaveBase* BrainActorBase::PushBehaviour(int behaviour, eBType type, bool replace) {
    if (!CanPushOn(type, std::to_string(behaviour))) return nullptr;
    if (behaviour == eBehaviourCore::NONE) {
        RemoveBehaviour(type);
        return nullptr;
    }
    if (behaviour == eBehaviourCore::USE_DEFAULT) {
        RevertToDefaultBehaviours(type);
        return nullptr;
    }
    // A kind that tops one stack is refused on every stack, not just on its own. The test comes
    // before any pop, so a refused push changes nothing.
    if (const eBType running = FindStackRunning(behaviour); running != eBType::NUM_BTYPE) {
        Log::Info(
            fmt::format("{}PushBehaviour - Behaviour not added because we already have one of that kind running. "
                        "Behaviour Requested: {}, Type Requested: {}, Type Already Running: {}",
                        DEBUG_LOG_PREFIX, behaviour, EnumName(type), EnumName(running)));
        return nullptr;
    }

    // With B over A, pushing C with replace releases B, which resumes A, and A is then paused
    // again: the stack ends as C over A.
    if (replace) PopBehaviour(GetCurrentBehaviourIdFromType(type), type);
    BehaveBase* covered = GetCurrentBehaviourOfType(type);
    if (covered) covered->Pause();
    BehaveBase* pushed = BehavePool::_pInstance().GetBehaviour(behaviour, *this);
    if (!pushed) {
        // The push failed, so the behaviour below has to run again. One that replace popped does
        // not come back.
        if (covered) covered->UnPause();
        return nullptr;
    }
    // InitialiseData runs before the insertion, so during it the stack still shows the covered
    // behaviour on top.
    pushed->InitialiseData();
    pushed->_pBType(type);
    auto& stack = _behaviour[size_t(type)];
    stack.insert(stack.begin(), pushed);
    return pushed;
}

BehaveBase* BrainActorBase::PushBehaviour(BehaveBase* behaviour, eBType type, bool replace) {
    if (!behaviour || !CanPushOn(type, behaviour->ToString())) return nullptr;
    if (replace) PopBehaviour(GetCurrentBehaviourIdFromType(type), type);
    // Unlike in the push by id, a running behaviour of the same kind is no reason to refuse: it is
    // popped from whichever stack it tops.
    PopBehaviour(behaviour->_pBehaviourType(), eBType::NUM_BTYPE);
    if (BehaveBase* covered = GetCurrentBehaviourOfType(type)) covered->Pause();
    behaviour->_pOwnerBrain(this);
    auto& stack = _behaviour[size_t(type)];
    stack.insert(stack.begin(), behaviour);
    behaviour->_pBType(type);
    // Comes last here, so the behaviour already has its owner, its type and its place on the
    // stack.
    behaviour->InitialiseData();
    return behaviour;
}

void BrainActorBase::PopBehaviour(int behaviour, eBType type) {
    if (type == eBType::NUM_BTYPE) type = FindStackRunning(behaviour);
    BehaveBase* top = GetCurrentBehaviourOfType(type);
    // Checking the kind keeps a behaviour that asks late from popping a successor of another kind.
    if (!top || top->_pBehaviourType() != behaviour) return;
    Release(top, type);
    if (BehaveBase* uncovered = GetCurrentBehaviourOfType(type)) uncovered->UnPause();
}

void BrainActorBase::Release(BehaveBase* behaviour, eBType type) {
    behaviour->Shutdown();
    // Taken off the stack before the pool gets it back, since the pool may then lend it out again.
    std::erase(_behaviour[size_t(type)], behaviour);
    BehavePool::_pInstance().FreeBehaviour(behaviour->_pBehaviourType(), behaviour->_pIdBehave());
}

void BrainActorBase::RemoveBehaviour(eBType type) {
    for (const eBType stack : ALL_STACKS) {
        if (!Selects(type, stack)) continue;
        // The reference lets the loop see Release shrink the stack. Going from the bottom up,
        // without PopBehaviour, means no paused behaviour is resumed just to be shut down.
        const auto& entries = _behaviour[size_t(stack)];
        while (!entries.empty()) Release(entries.back(), stack);
    }
}

void BrainActorBase::RevertToDefaultBehaviours(eBType type) {
    for (const eBType stack : ALL_STACKS) {
        const int wanted = _defaultBehaviours[size_t(stack)];
        // A stack whose top is already the default is left alone, with its state and whatever lies
        // under it. A default of NONE leaves the stack empty.
        if (!Selects(type, stack) || GetCurrentBehaviourIdFromType(stack) == wanted) continue;
        RemoveBehaviour(stack);
        if (wanted != eBehaviourCore::NONE) PushBehaviour(wanted, stack, false);
    }
}

bool BrainActorBase::VogonConstructorScriptEnter(Ref<PathNodeGroup> group) {
    if (!_ownerActor || !group) return false;
    // Reused between walks, not made anew, because behaviours are handed a bare pointer to it.
    if (!_vcsInfo) _vcsInfo = std::make_unique<VcsInfo>();
    _vcsInfo->Reset();
    const Ref<PathNode> head = _vcsInfo->_pathNodeCurrent = group->GetHeadNode();
    // Tested before the owner is moved, so a group without a usable head leaves it where it stood.
    if (!head || head->_atNodeBehaviour == eBehaviourCore::NONE) return false;
    _vcsInfo->_isOnVcs = true;
    _ownerActor->_pPosition(head->_pWorldPos());
    return VogonConstructorScriptPushBehaviour(head->_atNodeBehaviour, false);
}

bool BrainActorBase::VogonConstructorScriptPushBehaviour(int vcsBehave, bool replace) {
    // Fetched straight from the pool, as the path info must be set before PushBehaviour calls
    // InitialiseData.
    BehaveBase* behaviour = _hasStacks ? BehavePool::_pInstance().GetBehaviour(vcsBehave, *this) : nullptr;
    if (!behaviour) return false;
    if (behaviour->_pIsVcsBehaviour()) {
        static_cast<VCSBehaveBase*>(behaviour)->_pVcsInfo(_vcsInfo.get());
    } else {
        Log::Warning(
            fmt::format("{}VogonConstructorScriptPushBehaviour - was are entering a VCScript but are popping a non "
                        "Vcs behaviour this should not happen, Behaviour: {}",
                        DEBUG_LOG_PREFIX, vcsBehave));
    }
    PushBehaviour(behaviour, eBType::MOVE, replace);
    return true;
}

void BrainActorBase::VogonConstructorScriptExit() {
    if (!_vcsInfo) return;
    // The node where the walk ended becomes the new home, so it is read before the Reset. The MOVE
    // stack is left as it is.
    if (_vcsInfo->_pathNodeCurrent) _homePosition = _vcsInfo->_pathNodeCurrent->_pWorldPos();
    _vcsInfo->Reset();
}
