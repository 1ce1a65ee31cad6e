/// The base of a player sign-in service: it keeps the state, and signs a returning player in again.
#pragma once

#include "savedata/backends/IReadOnlySignInService.h"

namespace engine {
class Texture;
}

namespace TavrinEngine {

class SignInService : public engine::Object, public IReadOnlySignInService {
public:
    enum class ESignInState { NULL_STATE, SIGNED_IN, SIGNED_OUT, SIGNING_IN, SIGNING_OUT };
    /// Flags.
    enum EFeatures { SIGN_OUT = 1, USER_NAME = 2, USER_IMAGE = 4 };
    using DOnResult = std::function<void()>;

    void Initialize(DOnResult onResult);
    void SignIn(bool isAutoSignIn, DOnResult onResult);
    void SignOut();

    /// Outside an operation, a read first settles the state from the service.
    ESignInState _pSignInState();
    bool _pIsBusy() const {
        return _signInState == ESignInState::SIGNING_IN || _signInState == ESignInState::SIGNING_OUT;
    }
    bool _pCanSignIn() { return _pSignInState() == ESignInState::SIGNED_OUT; }
    bool _pCanSignOut() { return _pSignInState() == ESignInState::SIGNED_IN && SupportsFeature(SIGN_OUT); }
    bool SupportsFeature(int features) const { return SupportsAnyFeatures(features); }
    bool SupportsAnyFeatures(int features) const { return (_pFeatures() & features) != 0; }
    bool SupportsAllFeatures(int features) const { return (_pFeatures() & features) == features; }

    std::string ToString() const override { return "SignInService( " + _pServiceShortName() + ")"; }
    engine::Event<>& _pOnSignInStateChanged() override { return _OnSignInStateChanged; }

    virtual std::string _pServiceShortName() const = 0;
    virtual int _pFeatures() const = 0;
    virtual NullableText _pUserName() const = 0;
    virtual void GetUserImage(std::function<void(engine::Ref<engine::Texture>)> onResult) = 0;

protected:
    virtual void _Initialize(DOnResult onResult) = 0;
    virtual void _SignIn(bool isAutoSignIn, DOnResult onResult) = 0;
    virtual void _SignOut() = 0;

private:
    std::string _pSignedInStateSaveKey() const { return "SIGNED_IN_" + _pServiceShortName(); }
    bool _pWasSignedIn() const;
    void SetSignedInOrOut();
    void SaveSignedInState();
    /// Else logs the complaint, followed by the state.
    bool Expect(ESignInState state, std::string_view complaint) const;

    ESignInState _signInState = ESignInState::NULL_STATE;
    engine::Event<> _OnSignInStateChanged;
    bool _isInitializing = false;
};

}  // namespace TavrinEngine
