/*
 * Lets a traveller pick its next node from the links of the present one, either at random or by
 * direction. Links hold only node ids, which GetLinkNode turns into nodes through the group, so a
 * node without a group leads nowhere.
 */
#include "ai/paths/PathNode.h"

#include "ai/paths/PathNodeGroup.h"
#include "engine/math/Random.h"
#include "engine/reflection/Type.h"

using namespace engine;

void NodeLink::Describe(Type<NodeLink>& type) {
    type.Field("_linkToNodeId", &NodeLink::_linkToNodeId)
        .Field("_traverseLinkBehaviour", &NodeLink::_traverseLinkBehaviour);
}

void PathNode::Describe(Type<PathNode>& type) {
    type.Field("_isHeadNode", &PathNode::_isHeadNode)
        .Field("_atNodeBehaviour", &PathNode::_atNodeBehaviour)
        .Field("_stopTimeMin", &PathNode::_stopTimeMin)
        .Field("_stopTimeMax", &PathNode::_stopTimeMax)
        .Field("_position", &PathNode::_position)
        .Field("_forward", &PathNode::_forward)
        .Field("_nodeLinkData", &PathNode::_nodeLinkData);
}

// Without a group there is no owner to transform by, and _position is returned unchanged.
Vector3 PathNode::_pWorldPos() const { return _group ? _group->Owner()->TransformPoint(_position) : _position; }

Ref<PathNode> PathNode::GetLinkNode(int i) const {
    return _group && i >= 0 && i < GetLinkCount() ? _group->GetNode(_nodeLinkData[i]._linkToNodeId) : nullptr;
}

Ref<PathNode> PathNode::GetRandomNextNode(bool allowPrevious, Ref<PathNode> previous) {
    Ref<NodeLink> link;
    return GetRandomNextNodeWithLink(allowPrevious, previous, link);
}

// Check the returned node rather than the link: in a node without a group, link can be set while
// the result is null.
Ref<PathNode> PathNode::GetRandomNextNodeWithLink(bool allowPrevious, Ref<PathNode> previous, Ref<NodeLink>& link) {
    link = nullptr;
    const int count = GetLinkCount();
    if (count == 0) return nullptr;
    int chosen = Random::Range(0, count - 1);
    if (previous && !allowPrevious && GetLinkNode(chosen) == previous) {
        // The only link leads back, so this is a dead end and link stays null.
        if (count < 2) return nullptr;
        do {
            // Steps on with wrap-around past links that find no node: with three links and 2
            // chosen, it tries 0, then 1. The link it started from does lead to a node, so the
            // loop ends there at the latest.
            chosen = (chosen + 1) % count;
        } while (!GetLinkNode(chosen));
    }
    link = &_nodeLinkData[chosen];
    return GetLinkNode(chosen);
}

Ref<PathNode> PathNode::GetNodeAndLinkNearestToDirection(Vector3 direction, bool allowPrevious, Ref<PathNode> previous,
                                                         Ref<NodeLink>& link) {
    link = nullptr;
    Ref<PathNode> nearest;
    float least = Infinity;
    for (int i = 0; i < GetLinkCount(); ++i) {
        const Ref<PathNode> node = GetLinkNode(i);
        if (!node || (!allowPrevious && node == previous)) continue;
        // Both ends in world space, so that a group away from the origin measures true directions.
        const float angle = Angle(direction, (node->_pWorldPos() - _pWorldPos()).Normalized());
        // The strict comparison keeps the earlier link when two angles are equal. If no link
        // qualifies, both the result and link stay null.
        if (angle < least) {
            least = angle;
            nearest = node;
            link = &_nodeLinkData[i];
        }
    }
    return nearest;
}
