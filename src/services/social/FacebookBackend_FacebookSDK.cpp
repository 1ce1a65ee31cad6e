/*
 * Translates the facade's requests into calls on the current ISocialSdk and reshapes the replies
 * into the {"data"} or {"error"} answers the facade expects. The SDK is looked up afresh for each
 * call, so one installed later is picked up. Profile and friends requests share Ask, which differs
 * only in the query and in the function that picks out the data.
 */
#include "services/social/FacebookBackend_FacebookSDK.h"

#include "core/json/JsonExtensions.h"
#include "engine/base/Text.h"
#include "services/sdk/SocialSdk.h"

using namespace Extensions;

namespace {

ISocialSdk& Sdk() { return ISocialSdk::Current(); }

JsonPtr ProfileOf(const JsonPtr& result) {
    const JsonPtr profile = MakeJson(JsonType::Object);
    for (const char* key : {"id", "name", "first_name", "last_name", "email"}) {
        // A member missing from the reply is left out of the profile, not stored as null.
        if (const JsonPtr value = TryGet(result, key)) profile->Set(key, value);
    }
    return profile;
}

JsonPtr FriendIdsOf(const JsonPtr& result) {
    const JsonPtr ids = MakeJson(JsonType::Array);
    const JsonPtr friends = TryGet(result, "data");
    // A reply without "data" is treated as an empty list, so the result is an empty array, not
    // null.
    for (const JsonPtr& entry : friends ? friends->Elements() : JsonData::List()) {
        // Entries without an id are dropped: ids "7", none and "9" give ["7", "9"].
        if (const std::string id = TryGetString(entry, "id", ""); !id.empty()) ids->Add(MakeJson(id));
    }
    return ids;
}

}  // namespace

void FacebookBackend_FacebookSDK::InitFacebook(Callback onComplete) {
    Sdk().Initialise([onComplete] {
        // The SDK calls back on failure too. Completion is still reported then, but the app is not
        // activated.
        if (!Sdk().IsInitialised()) return onComplete();
        Sdk().ActivateApp();
        // One branch or the other passes on completion. For a player still logged in it waits
        // until the token has been refreshed.
        Sdk().IsLoggedIn() ? Sdk().RefreshAccessToken(onComplete) : onComplete();
    });
}

void FacebookBackend_FacebookSDK::Login(const std::vector<std::string>& permissions, Callback callback) {
    // Nothing is attempted before the SDK is ready; the caller learns that from _pIsLoggedIn, as
    // the callback has no argument.
    if (!Sdk().IsInitialised()) return callback();
    // One matching permission decides for the whole list: "email" with "publish_actions" asks for
    // Publish, "email" alone or an empty list for Read.
    const bool publishes =
        std::ranges::any_of(permissions, [](Text name) { return engine::Contains(name, "publish"); });
    Sdk().LogIn(publishes ? ISocialSdk::Access::Publish : ISocialSdk::Access::Read, permissions, callback);
}

void FacebookBackend_FacebookSDK::Logout() { Sdk().LogOut(); }

bool FacebookBackend_FacebookSDK::_pIsLoggedIn() const { return Sdk().IsLoggedIn(); }

NullableText FacebookBackend_FacebookSDK::_pAccessToken() const { return Sdk().AccessToken(); }

void FacebookBackend_FacebookSDK::GetUserInfo(DOnAnswer callback) {
    Ask("me?fields=id,name,first_name,last_name,email", ProfileOf, callback);
}

void FacebookBackend_FacebookSDK::GetFriends(DOnAnswer callback) { Ask("me/friends", FriendIdsOf, callback); }

void FacebookBackend_FacebookSDK::Ask(Text query, JsonPtr (*extractData)(const JsonPtr&), DOnAnswer callback) {
    // Captures copies, since the reply may come after Ask has returned.
    Sdk().GraphGet(query, [extractData, callback](const ISocialSdk::GraphResult& result) {
        if (!callback) return;
        // The extractor runs only when there is no error, so it does not have to handle failed
        // replies.
        callback(result.error.empty() ? Answer("data", extractData(result.data))
                                      : Answer("error", MakeJson(result.error)));
    });
}

void FacebookBackend_FacebookSDK::Share(Text, Text, Text, Text, Text, DOnOutcome) {
    throw std::logic_error("Share not implemented");
}

void FacebookBackend_FacebookSDK::Invite(Text, Text, DOnOutcome) { throw std::logic_error("Invite not implemented"); }

void FacebookBackend_FacebookSDK::SetAdvertiserTrackingEnabled(bool isEnabled) {
    Sdk().SetAdvertiserTrackingEnabled(isEnabled);
}
