/// Gives the button on its object its click.
#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A button whose action has played the same sound is still heard once.
class ButtonClickSound : public engine::Component {
public:
    static void Describe(engine::Type<ButtonClickSound>& type);

private:
    void OnWake() override;
    void Play() const;

    std::string _soundGroup = "UI_Click";
};
