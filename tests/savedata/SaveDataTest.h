/// What the save-data tests share: a fixture, and a remote backend that answers when the test says so.
#pragma once

#include <deque>

#include "savedata/RegisterSaveData.h"
#include "savedata/backends/SaveDataBackend_RemoteSaveSerializedBase.h"
#include "savedata/store/SaveDataFacade.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace TavrinEngine;
using namespace TavrinEngine::SaveData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveDataTest : public EngineTest {
protected:
    void Register(Registry& registry) override { RegisterSaveData(registry); }

    // Each callback appends its outcome to _results, so a test can check the order of several
    // answers as well as their values. It captures this, so it must not run once the fixture is
    // gone.
    DOnLoadSaveResult Record() {
        return [this](bool success) { _results.push_back(success); };
    }
    // Leaves the list empty, so a call sees just the results since the one before.
    std::vector<bool> TakeResults() { return std::exchange(_results, {}); }

private:
    std::vector<bool> _results;
};

class FakeSignIn : public Object, public IReadOnlySignInService {
public:
    void SetUser(NullableText user) {
        // The user changes before the event is raised, so a listener that asks for the id already
        // gets the new one.
        _user = user;
        _onChanged();
    }

    std::string _pServiceName() const override { return "Fake"; }
    bool _pIsSignedIn() const override { return _user.has_value(); }
    NullableText _pUserId() const override { return _user; }
    Event<>& _pOnSignInStateChanged() override { return _onChanged; }

private:
    NullableText _user = "ann";
    Event<> _onChanged;
};

class FakeRemote : public SaveDataBackend_RemoteSaveSerializedBase {
public:
    explicit FakeRemote(Ref<IReadOnlySignInService> signIn = nullptr, bool doLocalCaching = false)
        : SaveDataBackend_RemoteSaveSerializedBase("my cloud", signIn, doLocalCaching) {}

    BackendParams Params() { return BackendParams::NonDefaultBackend(this, true); }

    /// Ends the transfer in flight.
    void Answer(bool success = true) {
        ASSERT_TRUE(pending);
        // pending is emptied before the callback runs, so the callback may start another transfer
        // without tripping the check for one in flight.
        std::exchange(pending, nullptr)(success);
    }

    std::map<std::string, NullableText> textByUser;
    int saveCount = 0;
    std::function<void(bool)> pending;

private:
    void RemoteSaveImpl(const std::string& text, DOnRemoteSaveImplResult onResult) override {
        ASSERT_FALSE(pending);
        ++saveCount;
        // The user is fixed when the transfer starts: a sign-in change before Answer does not move
        // the text to someone else. With nobody signed in the text goes under "".
        pending = [=, this, user = _pCurrentUserId().value_or("")](bool success) {
            if (success) textByUser[user] = text;
            onResult(success);
        };
    }
    void RemoteLoadImpl(DOnRemoteLoadImplResult onResult) override {
        ASSERT_FALSE(pending);
        pending = [=, this, user = _pCurrentUserId().value_or("")](bool success) {
            // A user with no saved text gets a null one, as the lookup adds an empty entry.
            onResult(success, textByUser[user]);
        };
    }
};
