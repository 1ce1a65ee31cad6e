/// Chooses the input module of the player's bike.
#pragma once

#include <memory>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

class InputBase;

class InputSwitch : public engine::Component {
public:
    ENGINE_NESTED_ENUM(EInputMode, NORMAL, YOUNG, EDITOR);

    static void Describe(engine::Type<InputSwitch>& type);

    /// The last one woken.
    static engine::Ref<InputSwitch> _pInstance();
    /// The switch's module; the keyboard's where there is no switch, or no tilt sensor to steer with.
    static std::shared_ptr<InputBase> ModuleForPlayer();

    /// NORMAL gives the young module too.
    std::shared_ptr<InputBase> _pInputModule();
    std::shared_ptr<InputBase> _pNormalInput();
    std::shared_ptr<InputBase> _pYoungInput();
    std::shared_ptr<InputBase> _pEditorInput();

    EInputMode _inputMode = EInputMode::YOUNG;

private:
    void OnWake() override;

    std::shared_ptr<InputBase> _normalInput;
    std::shared_ptr<InputBase> _youngInput;
    std::shared_ptr<InputBase> _editorInput;
};
