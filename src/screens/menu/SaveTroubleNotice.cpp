#include "screens/menu/SaveTroubleNotice.h"

#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "screens/ScreenActions.h"

using namespace engine;
using KeyValueStore::SaveTrouble;

namespace {

const char* TextKey(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::Locked: return "Saving.Locked";
        case SaveTrouble::Busy: return "Saving.Busy";
        case SaveTrouble::ReadOnly: return "Saving.ReadOnly";
        case SaveTrouble::Unreachable: return "Saving.Unreachable";
        case SaveTrouble::Denied: return "Saving.Denied";
        case SaveTrouble::Failing: return "Saving.Failing";
        case SaveTrouble::Unread: return "Saving.Unread";
        default: return "";
    }
}

}  // namespace

void SaveTroubleNotice::Describe(Type<SaveTroubleNotice>& type) {
    type.Field("_banner", &SaveTroubleNotice::_banner).Field("_label", &SaveTroubleNotice::_label);
}

void SaveTroubleNotice::Refresh(bool isForced) {
    const SaveTrouble trouble = KeyValueStore::Trouble();
    if (trouble == _shown && !isForced) return;
    _shown = trouble;
    if (_banner) _banner->SetActive(trouble != SaveTrouble::None);
    if (_label && trouble != SaveTrouble::None) _label->SetText(ScreenActions::Localised(TextKey(trouble)));
}
