/// An offline social backend, whose users and friendships come from a JSON text.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "services/social/IFacebookBackend.h"

/// The text is {"users": [{"id", "name", "pic"}], "friends": [{"userA", "userB"}]}.
class Fakebook : public engine::Component, public IFacebookBackend {
public:
    // Makes the data source and user name settable by their field names.
    static void Describe(engine::Type<Fakebook>& type);

    void InitBackend() override;
    // Nothing to wait for, so it completes at once. The callback is called untested and must not
    // be empty.
    void InitFacebook(Callback onComplete) override { onComplete(); }
    void Login(const std::vector<std::string>& permissions, Callback callback) override;
    // Forgets the current user only; the loaded users stay, and Login can pick one again.
    void Logout() override { _currUser = nullptr; }
    bool _pIsLoggedIn() const override { return _currUser != nullptr; }
    NullableText _pAccessToken() const override { return std::nullopt; }
    void GetUserInfo(DOnAnswer callback) override;
    void GetFriends(DOnAnswer callback) override;
    void Share(Text, Text, Text, Text, Text, DOnOutcome) override {}
    void Invite(Text, Text, DOnOutcome) override {}
    NullableText OverrideProfilePicUrl(Text userId, Text pictureType, bool redirect) const override;
    void SetAdvertiserTrackingEnabled(bool) override {}

private:
    struct User {
        std::string id;
        std::string name;
        std::string picUrl;
    };
    struct Friendship {
        // Both point into _users and do not own anything; InitBackend stores a pair only when both
        // are found.
        const User* userA;
        const User* userB;
    };

    const User* FindUser(const NullableText& id) const;

    // May be unset, in which case InitBackend leaves no users.
    engine::Ref<engine::TextAsset> _initDataSrc;
    // Compared with the users' names regardless of case, not with their ids.
    std::string _username;
    std::vector<User> _users;
    std::vector<Friendship> _friendships;
    // Null while nobody is logged in, and also the test behind _pIsLoggedIn.
    const User* _currUser = nullptr;
};
