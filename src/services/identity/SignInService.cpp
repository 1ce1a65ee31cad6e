#include "services/identity/SignInService.h"

#include "engine/base/Log.h"
#include "savedata/store/SaveDataFacade.h"

using namespace engine;

namespace TavrinEngine {

using SaveData::SaveDataFacade;

void SignInService::Initialize(DOnResult onResult) {
    SaveDataFacade::_pOnSave().Add(this, &SignInService::SaveSignedInState);
    _isInitializing = true;
    _Initialize([self = Ref(this), onResult] {
        if (!self) return;
        self->SetSignedInOrOut();
        self->_isInitializing = false;
        if (self->_pWasSignedIn() && self->_signInState == ESignInState::SIGNED_OUT)
            return self->SignIn(true, onResult);
        if (onResult) onResult();
    });
}

void SignInService::SignIn(bool isAutoSignIn, DOnResult onResult) {
    if (!Expect(ESignInState::SIGNED_OUT, "SignIn: Unexpected sign in state:")) {
        if (onResult) onResult();
        return;
    }
    _signInState = ESignInState::SIGNING_IN;
    _SignIn(isAutoSignIn, [self = Ref(this), onResult] {
        if (!self) return;
        self->SetSignedInOrOut();
        if (onResult) onResult();
    });
}

void SignInService::SignOut() {
    if (!Expect(ESignInState::SIGNED_IN, "SignOut: Unexpected sign in state:")) return;
    _signInState = ESignInState::SIGNING_OUT;
    _SignOut();
    SetSignedInOrOut();
}

SignInService::ESignInState SignInService::_pSignInState() {
    if (!_pIsBusy()) SetSignedInOrOut();
    return _signInState;
}

bool SignInService::_pWasSignedIn() const { return SaveDataFacade::HasKey(_pSignedInStateSaveKey()); }

void SignInService::SetSignedInOrOut() {
    const ESignInState state = _pIsSignedIn() ? ESignInState::SIGNED_IN : ESignInState::SIGNED_OUT;
    if (state != std::exchange(_signInState, state)) _OnSignInStateChanged();
}

void SignInService::SaveSignedInState() {
    if (_isInitializing) return;  // not known yet, and the key is what brings the player back
    _pIsSignedIn() ? SaveDataFacade::SetBool(_pSignedInStateSaveKey(), true)
                   : SaveDataFacade::DeleteKey(_pSignedInStateSaveKey());
}

bool SignInService::Expect(ESignInState state, std::string_view complaint) const {
    constexpr const char* names[] = {"NULL", "SIGNED_IN", "SIGNED_OUT", "SIGNING_IN", "SIGNING_OUT"};
    if (_signInState == state) return true;
    Log::Error(fmt::format("[{}] {}{}", ToString(), complaint, names[static_cast<int>(_signInState)]));
    return false;
}

}  // namespace TavrinEngine
