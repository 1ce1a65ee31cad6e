/*
 * Keeps a banner in step with the state of saving. On enabling and on each frame, Refresh asks
 * TextKey for a text key, compares it with the one last shown, and touches the banner and label
 * when it differs or when forced.
 */
#include "screens/menu/SaveTroubleNotice.h"

#include "engine/base/Global.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProfileLock.h"
#include "screens/ScreenActions.h"

using namespace engine;
using KeyValueStore::SaveTrouble;

namespace {

/// Why saves are not reaching the file, or else that another copy of the game could write over them; empty when
/// all is well.
std::string_view TextKey() {
    // Trouble in the store comes first; the profile lock is asked only when the store reports
    // none.
    switch (KeyValueStore::Trouble()) {
        case SaveTrouble::Locked: return "Saving.Locked";
        case SaveTrouble::Busy: return "Saving.Busy";
        case SaveTrouble::ReadOnly: return "Saving.ReadOnly";
        case SaveTrouble::Unreachable: return "Saving.Unreachable";
        case SaveTrouble::Denied: return "Saving.Denied";
        case SaveTrouble::Failing: return "Saving.Failing";
        case SaveTrouble::Unread: return "Saving.Unread";
        case SaveTrouble::Gone: return "Saving.Gone";
        case SaveTrouble::InUse: return "Saving.InUse";
        case SaveTrouble::None: break;
    }
    return ProfileLock::Held()->IsUnguarded() ? "Saving.Unguarded" : "";
}

}  // namespace

void SaveTroubleNotice::Describe(Type<SaveTroubleNotice>& type) {
    type.Field("_banner", &SaveTroubleNotice::_banner).Field("_label", &SaveTroubleNotice::_label);
}

void SaveTroubleNotice::Refresh(bool isForced) {
    const std::string_view key = TextKey();
    // Enabling forces a refresh because at first both keys are empty and would match, leaving the
    // banner as visible as it happened to be.
    if (key == _shown && !isForced) return;
    // The view may be kept, since TextKey returns string literals, which live as long as the
    // program.
    _shown = key;
    if (_banner) _banner->SetActive(!key.empty());
    if (_label && !key.empty()) _label->SetText(ScreenActions::Localised(std::string(key)));
}
