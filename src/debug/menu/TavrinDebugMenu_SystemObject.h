/// The inspector: a debug page that steps into the reflected fields and elements of a value.
#pragma once

#include "debug/pages/TavrinDebugMenu.h"
#include "engine/reflection/Value.h"

class TavrinDebugMenu_SystemObject : public TavrinDebugMenu {
public:
    /// Lets an inspected object add buttons of its own.
    class ITarget {
    public:
        virtual ~ITarget() = default;
        virtual void OnRefreshButtons(const std::function<void(ButtonPtr)>& addButton,
                                      engine::Ref<TavrinDebugMenu> parentMenuForButtonConstructor) = 0;
    };

    static constexpr char LOG_TAG[] = "[TavrinDebugMenu_SystemObject] ";

    explicit TavrinDebugMenu_SystemObject(std::string menuName);

    std::string _pCurrentPath() const { return _levels.empty() ? "" : _levels.back().path; }
    const engine::TypeInfo* _pCurrentType() const { return _levels.empty() ? nullptr : _levels.back().type; }
    /// Empty once the value has vanished.
    engine::Value _pCurrentTarget() const { return _levels.empty() ? engine::Value() : _levels.back().find(); }

    void Reset();
    /// An object may vanish while it is shown. A view of anything else must outlive its level.
    void SetTarget(std::string path, const engine::TypeInfo* type, engine::Value value);
    void SetTargetPrevious();

private:
    /// A part of an object is found anew from that object for every use, because it may have moved or gone.
    using Finder = std::function<engine::Value()>;

    struct Level {
        std::string path;
        const engine::TypeInfo* type = nullptr;
        Finder find;
    };

    void Enter(std::string path, const engine::TypeInfo* type, Finder find);
    void OnTargetChanged();
    void RefreshButtons();
    void AddElementButtons(const Level& level, int count);
    void AddFieldButtons(const Level& level, const engine::TypeInfo& type);
    void AddLevelButton(std::string text, Level level);

    std::vector<Level> _levels;  // the current one last
    std::vector<ButtonPtr> _myButtons;
};
