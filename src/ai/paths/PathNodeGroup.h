/// A network of numbered path nodes that a brain can walk, starting at the head node.
#pragma once

#include "ai/paths/PathNode.h"
#include "engine/scene/Component.h"

class PathNodeGroup : public engine::Component {
public:
    static void Describe(engine::Type<PathNodeGroup>& type);

    /// None when out of range.
    engine::Ref<PathNode> GetNode(int index) const;
    engine::Ref<PathNode> GetHeadNode() const { return GetNode(_headNodeIndex); }
    engine::Ref<PathNode> GetNearestNode(engine::Vector3 position) const;

    // Authoring: these work only on a group that is part of a template.
    engine::Ref<PathNode> EditorMakeNode(engine::Vector3 worldPosition, engine::Vector3 forward);
    void EditorRemoveNode(int index);
    void EditorSetHeadNode(int index);
    bool EditorHasHeadNode() const;
    /// The link lasts until its node gets another.
    engine::Ref<NodeLink> EditorMakeLink(int from, int to);

protected:
    void OnWake() override;
    virtual std::unique_ptr<PathNode> CreateNodeForProject() const { return std::make_unique<PathNode>(); }

private:
    bool IsBeingAuthored() const { return Owner()->IsTemplate(); }

    std::vector<std::unique_ptr<PathNode>> _pathNodes;
    int _headNodeIndex = 0;
};
