/// Where a brain is on its walk through a network of path nodes.
#pragma once

#include "engine/base/Ref.h"

class NodeLink;
class PathNode;

struct VcsInfo : engine::Object {
    void Reset() { *this = {}; }

    bool _isOnVcs = false;
    engine::Ref<NodeLink> _nodeLinkCurrent;
    engine::Ref<PathNode> _pathNodeCurrent;  // on a link, the one it leads to
    engine::Ref<PathNode> _pathNodePrevious;
};
