/// The fixture for checks of the shipped data. A mistake that start-up must refuse belongs in FindDataProblems (see
/// app/DataCheck.h); add other checks in a file beside this one, as TEST_F(DataTest, ...), and start each message with
/// the place in the data, as the loader does: "missions/Rookie.json:12: ...". PlaceOf and ReadData find it.
#pragma once

#include <functional>

#include "app/DataCheck.h"
#include "engine/assets/Resources.h"
#include "support/GameTest.h"

/// Every class of the game, only the shipped resources, and an empty scene. A refused file logs an error, and so fails.
class DataTest : public GameTest {
public:
    /// A component of a template, and the data file of that template.
    template <class T>
    struct Found {
        engine::Ref<T> component;
        std::string file;
    };

    /// The JSON files that hold an object template.
    static std::vector<engine::ResourceFile> TemplateFiles();

    /// Every such component in every template file.
    template <class T>
    static std::vector<Found<T>> InTemplates() {
        std::vector<Found<T>> found;
        for (const engine::ResourceFile& file : TemplateFiles()) {
            const auto root = engine::Resources::Load<engine::SceneObject>(file.name);
            if (!root) continue;
            for (const auto component : root->GetComponentsInChildren<T>(engine::Inactive::Include))
                found.push_back({component, FileName(file)});
        }
        return found;
    }

    /// "missions/Rookie.json": the name by which the loader's messages call a data file.
    static std::string FileName(const engine::ResourceFile& file) { return file.name + file.path.extension().string(); }

    /// The first node, depth first, that is it.
    static const engine::DataNode* FindNode(const engine::DataNode& node,
                                            const std::function<bool(const engine::DataNode&)>& isIt);

protected:
    std::string FirstScene() override { return {}; }
};
