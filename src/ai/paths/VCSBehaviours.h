/// The behaviours that take turns on a walk through a path network: standing at a node, and travelling a link.
#pragma once

#include "ai/behaviours/BehaveBase.h"
#include "ai/behaviours/points/Journey.h"
#include "ai/paths/VcsInfo.h"

/// Finishing one ends the whole walk.
class VCSBehaveBase : public BehaveBase {
public:
    bool _pIsVcsBehaviour() const override { return true; }
    bool _pShouldUpdate() const override { return BehaveBase::_pShouldUpdate() && _pPathNode(); }
    engine::Ref<VcsInfo> _pVcsInfo() const { return _vcsInfo; }
    void _pVcsInfo(engine::Ref<VcsInfo> info) { _vcsInfo = info; }
    engine::Ref<PathNode> _pPathNode() const { return _vcsInfo ? _vcsInfo->_pathNodeCurrent : nullptr; }
    engine::Ref<NodeLink> _pPathNodeLink() const { return _vcsInfo ? _vcsInfo->_nodeLinkCurrent : nullptr; }

protected:
    void OnShutdown() override { _vcsInfo = nullptr; }
    void Finish() override;

    /// Takes a link that does not lead back; false at a dead end.
    bool MoveOnToNextNode();

    engine::Ref<VcsInfo> _vcsInfo;
};

enum class eAtNodeState { VCS_AND_UNSET, VCS_AND_STANDING, VCS_AND_LEAVENODE, VCS_AND_FINISHED };

class VCSBehaveAtNodeDefault : public BehaveWithStates<eAtNodeState, VCSBehaveBase> {
public:
    static constexpr int ID = eBehaviourCore::VCS_AT_NODE_DEFAULT;

    int _pBehaviourType() const override { return ID; }

private:
    void UpdateState() override;
    void SwitchToState(eState stateNew) override;

    float _timeAtNode = 0;
};

enum class eLinkState {
    VCS_TLD_UNSET,
    VCS_TLD_MOVING,
    VCS_TLD_ARRIVEATNODE,
    VCS_TLD_FINISHED,
    VCS_TLD_WAITING_ON_THREAT
};

/// Goes straight on through nodes that have no stop time. It never sets out for a node at the world's origin.
class VCSBehaveTraverseLinkDefault : public BehaveWithStates<eLinkState, VCSBehaveBase> {
public:
    static constexpr int ID = eBehaviourCore::VCS_TRAVERS_LINK_DEFAULT;

    int _pBehaviourType() const override { return ID; }

private:
    virtual bool MustWait() const { return false; }

    void UpdateState() override;
    void SwitchToState(eState stateNew) override;
    void FinishLink();

    engine::Vector3 _moveToPos;
    Journey _journey;
};

/// Stands still for as long as the brain has a target.
class VCSBehaveTraverseLinkWaitOnThreat : public VCSBehaveTraverseLinkDefault {
public:
    static constexpr int ID = eBehaviourCore::VCS_TRAVERS_LINK_WAIT_ON_THREAT;

    int _pBehaviourType() const override { return ID; }

private:
    bool MustWait() const override { return _ownerBrain->_pHasTargetValid(); }
};
