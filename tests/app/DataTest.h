/// The fixture for checks of the shipped data. Add a topic's checks in a file beside this one, as TEST_F(DataTest,
/// ...).
#pragma once

#include "engine/assets/Resources.h"
#include "support/GameTest.h"

/// Every class of the game, only the shipped resources, and an empty scene. A refused file logs an error, and so fails.
class DataTest : public GameTest {
protected:
    std::string FirstScene() override { return {}; }

    /// The JSON files that hold an object template.
    static std::vector<engine::ResourceFile> TemplateFiles();

    /// Every such component in every template file.
    template <class T>
    static std::vector<engine::Ref<T>> InTemplates() {
        std::vector<engine::Ref<T>> found;
        for (const engine::ResourceFile& file : TemplateFiles()) {
            const auto root = engine::Resources::Load<engine::SceneObject>(file.name);
            if (!root) continue;
            for (const auto component : root->GetComponentsInChildren<T>(engine::Inactive::Include))
                found.push_back(component);
        }
        return found;
    }
};
