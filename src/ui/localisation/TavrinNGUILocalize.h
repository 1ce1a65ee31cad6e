/// Fills the text on its object from the string table, again whenever the language changes.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class TavrinNGUILocalize : public engine::Component {
public:
    static void Describe(engine::Type<TavrinNGUILocalize>& type);

    /// A key without a text is shown as it is; an empty key leaves the text alone.
    void AssignTextFromKey();
    std::string _pUIText();
    void _pUIText(std::string text);

    std::string key;

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Ref<engine::Text> Label();

    engine::Ref<engine::Text> _text;
};
