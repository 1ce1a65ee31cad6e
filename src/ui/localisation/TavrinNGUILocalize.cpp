/*
 * Looks up the key in the string table and writes the result to the Text on the same object, on
 * enabling and at each text refresh until disabled.
 */
#include "ui/localisation/TavrinNGUILocalize.h"

#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "ui/localisation/LocalisationFacade.h"

using namespace engine;

void TavrinNGUILocalize::Describe(Type<TavrinNGUILocalize>& type) {
    type.Field("key", &TavrinNGUILocalize::key).Naming("text");
}

void TavrinNGUILocalize::OnEnable() {
    // Assigning at once catches up with a language change that came while the component was
    // disabled and not subscribed.
    AssignTextFromKey();
    LocalisationFacade::_pOnTextRefresh().Add(this, &TavrinNGUILocalize::AssignTextFromKey);
}

void TavrinNGUILocalize::OnDisable() { LocalisationFacade::_pOnTextRefresh().RemoveAll(this); }

void TavrinNGUILocalize::AssignTextFromKey() {
    if (key.empty()) return;
    const std::string text = LocalisationFacade::Instance()->GetString(key).value_or("");
    // A missing key and an empty translation both end here.
    if (text.empty()) return _pUIText(key);
    if (text != _pUIText()) _pUIText(text);
}

Ref<Text> TavrinNGUILocalize::Label() { return _text ? _text : _text = GetComponent<Text>(); }
std::string TavrinNGUILocalize::_pUIText() { return Label() ? _text->GetText() : ""; }

void TavrinNGUILocalize::_pUIText(std::string text) {
    if (Label()) _text->SetText(std::move(text));
}
