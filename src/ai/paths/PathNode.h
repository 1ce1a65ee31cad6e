/// A place in a path network, and the one-way links that leave it.
#pragma once

#include <vector>

#include "ai/behaviours/BehaviourIds.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

class PathNodeGroup;

namespace engine {
template <class T>
class Type;
}

class NodeLink : public engine::Object {
public:
    static void Describe(engine::Type<NodeLink>& type);

    int _linkToNodeId = 0;  // an index in the group
    int _traverseLinkBehaviour = eBehaviourCore::VCS_TRAVERS_LINK_DEFAULT;
};

/// The searches give none when no link will do.
class PathNode : public engine::Object {
public:
    static void Describe(engine::Type<PathNode>& type);

    bool _pShouldStopAtNode() const { return _stopTimeMax != 0; }
    engine::Vector3 _pWorldPos() const;
    engine::Vector3 _pWorldForward() const { return _forward; }
    float GetSqrDist(engine::Vector3 position) const { return (_pWorldPos() - position).LengthSquared(); }
    void SetPathNodeGroup(engine::Ref<PathNodeGroup> group) { _group = group; }

    int GetLinkCount() const { return static_cast<int>(_nodeLinkData.size()); }
    engine::Ref<PathNode> GetLinkNode(int i) const;
    engine::Ref<PathNode> GetNextNode() const { return GetLinkNode(0); }
    engine::Ref<PathNode> GetRandomNextNode(bool allowPrevious = true, engine::Ref<PathNode> previous = nullptr);
    /// The last of several links is taken only to avoid turning back.
    engine::Ref<PathNode> GetRandomNextNodeWithLink(bool allowPrevious, engine::Ref<PathNode> previous,
                                                    engine::Ref<NodeLink>& link);
    engine::Ref<PathNode> GetNodeAndLinkNearestToDirection(engine::Vector3 direction, bool allowPrevious,
                                                           engine::Ref<PathNode> previous, engine::Ref<NodeLink>& link);

    bool _isHeadNode = false;
    int _atNodeBehaviour = eBehaviourCore::VCS_AT_NODE_DEFAULT;
    // Seconds.
    float _stopTimeMin = 0;
    float _stopTimeMax = 0;
    engine::Vector3 _position;  // in the group's frame
    engine::Vector3 _forward;
    std::vector<NodeLink> _nodeLinkData;

private:
    engine::Ref<PathNodeGroup> _group;
};
