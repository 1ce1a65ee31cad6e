/*
 * Numbers the nodes of a path network by their place in one list, and lets that list be edited on
 * a template. Links hold such indices, so an edit that shifts the list must also rewrite the
 * links. On waking, the nodes learn their group, and the head flags kept on them are turned into
 * the head index.
 */
#include "ai/paths/PathNodeGroup.h"

#include <algorithm>

#include "engine/reflection/Type.h"

using namespace engine;

void PathNodeGroup::Describe(Type<PathNodeGroup>& type) {
    type.Field("_pathNodes", &PathNodeGroup::_pathNodes).Field("_headNodeIndex", &PathNodeGroup::_headNodeIndex);
}

void PathNodeGroup::OnWake() {
    for (int i = 0; i < std::ssize(_pathNodes); ++i) {
        if (!_pathNodes[i]) continue;
        _pathNodes[i]->SetPathNodeGroup(this);
        // The flag overrides the stored index. With several flagged nodes the last one wins, and
        // with none the stored index stays.
        if (_pathNodes[i]->_isHeadNode) _headNodeIndex = i;
    }
}

Ref<PathNode> PathNodeGroup::GetNode(int index) const {
    return index >= 0 && index < std::ssize(_pathNodes) ? _pathNodes[index].get() : nullptr;
}

Ref<PathNode> PathNodeGroup::GetNearestNode(Vector3 position) const {
    PathNode* nearest = nullptr;
    for (const auto& node : _pathNodes) {
        // On a tie the earlier node stays, and an empty list gives none.
        if (node && (!nearest || node->GetSqrDist(position) < nearest->GetSqrDist(position))) nearest = node.get();
    }
    return nearest;
}

Ref<PathNode> PathNodeGroup::EditorMakeNode(Vector3 worldPosition, Vector3 forward) {
    if (!IsBeingAuthored()) return nullptr;
    PathNode& node = *_pathNodes.emplace_back(CreateNodeForProject());
    node.SetPathNodeGroup(this);
    node._position = Owner()->InverseTransformPoint(worldPosition);
    node._forward = forward;
    // Tested after the insertion, so a node made in an empty group becomes the head.
    node._isHeadNode = _pathNodes.size() == 1;
    return &node;
}

void PathNodeGroup::EditorRemoveNode(int index) {
    if (!IsBeingAuthored() || !GetNode(index)) return;
    _pathNodes.erase(_pathNodes.begin() + index);
    for (const auto& node : _pathNodes) {
        if (!node) continue;
        // Links to the erased node must go before the renumbering, which gives its successor the
        // same number. Removing node 2 drops the links to 2 and then turns a link to 3 into a link
        // to 2.
        std::erase_if(node->_nodeLinkData, [&](const NodeLink& link) { return link._linkToNodeId == index; });
        for (NodeLink& link : node->_nodeLinkData) {
            if (link._linkToNodeId > index) --link._linkToNodeId;
        }
    }
}

void PathNodeGroup::EditorSetHeadNode(int index) {
    if (!IsBeingAuthored()) return;
    for (int i = 0; i < std::ssize(_pathNodes); ++i) {
        if (_pathNodes[i]) _pathNodes[i]->_isHeadNode = i == index;
    }
}

bool PathNodeGroup::EditorHasHeadNode() const {
    return !IsBeingAuthored() ||
           std::ranges::any_of(_pathNodes, [](const auto& node) { return node && node->_isHeadNode; });
}

Ref<NodeLink> PathNodeGroup::EditorMakeLink(int from, int to) {
    if (!IsBeingAuthored() || !GetNode(from) || !GetNode(to)) return nullptr;
    auto& links = GetNode(from)->_nodeLinkData;
    const auto existing = std::ranges::find(links, to, &NodeLink::_linkToNodeId);
    // A second call for the same pair gives back the first link with its behaviour kept.
    NodeLink& link = existing != links.end() ? *existing : links.emplace_back();
    link._linkToNodeId = to;
    return &link;
}
