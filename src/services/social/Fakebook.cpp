/*
 * Plays a social network from a JSON asset, with no connection needed. InitBackend loads the users
 * and then the friendships between them, Login picks the current user by the configured name, and
 * the profile and friends requests answer from that user. Requests call back before they return.
 * Friendships and the current user are pointers into the user list, so that list must not change
 * after loading except through InitBackend.
 */
#include "services/social/Fakebook.h"

#include "core/json/JsonExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflection/Type.h"

using namespace engine;
using namespace Extensions;

namespace {

// A missing document or list reads as empty, so loading needs no separate checks.
JsonData::List ElementsOf(const JsonPtr& document, std::string_view key) {
    const JsonPtr list = TryGet(document, key);
    return list ? list->Elements() : JsonData::List();
}

}  // namespace

void Fakebook::Describe(Type<Fakebook>& type) {
    type.Field("_initDataSrc", &Fakebook::_initDataSrc).Field("_username", &Fakebook::_username);
}

void Fakebook::InitBackend() {
    // Friendships and the current user point into _users, so the three are reset together.
    // Initialising again therefore logs the user out.
    _users.clear();
    _friendships.clear();
    _currUser = nullptr;
    const JsonPtr document = _initDataSrc ? LoadJson(_initDataSrc->Text(), _initDataSrc->FileName()) : nullptr;
    for (const JsonPtr& user : ElementsOf(document, "users")) {
        const auto id = TryGetString(user, "id"), name = TryGetString(user, "name"), pic = TryGetString(user, "pic");
        // An entry that lacks any of the three members is skipped.
        if (id && name && pic) _users.push_back({*id, *name, *pic});
    }
    for (const JsonPtr& pair : ElementsOf(document, "friends")) {
        // Pointers are taken only now that the users are all loaded; a later push_back could move
        // them and leave the pointers dangling.
        const Friendship friendship{FindUser(TryGetString(pair, "userA")), FindUser(TryGetString(pair, "userB"))};
        if (friendship.userA && friendship.userB) _friendships.push_back(friendship);
    }
}

const Fakebook::User* Fakebook::FindUser(const NullableText& id) const {
    // An id of none equals no user's id, so a pair that lacks "userA" or "userB" finds null and is
    // dropped.
    const auto user = std::ranges::find_if(_users, [&](const User& candidate) { return candidate.id == id; });
    return user != _users.end() ? &*user : nullptr;
}

void Fakebook::Login(const std::vector<std::string>&, Callback callback) {
    if (!_username.empty()) {
        const auto user = std::ranges::find_if(
            _users, [this](const User& candidate) { return EqualsIgnoreCase(candidate.name, _username); });
        // A name that matches nobody logs out whoever was logged in. With no _username set, the
        // current user is left as it was.
        _currUser = user != _users.end() ? &*user : nullptr;
    }
    if (callback) callback();
}

void Fakebook::GetUserInfo(DOnAnswer callback) {
    if (!callback) return;
    if (!_currUser) return callback(Answer("error", MakeJson("no user info")));
    const JsonPtr profile = MakeJson();
    profile->Set("id", MakeJson(_currUser->id));
    profile->Set("name", MakeJson(_currUser->name));
    // A user has a single name, so it also serves as the first name.
    profile->Set("first_name", MakeJson(_currUser->name));
    profile->Set("last_name", MakeJson(""));
    profile->Set("email", MakeJson(_currUser->name + "@example.com"));
    callback(Answer("data", profile));
}

void Fakebook::GetFriends(DOnAnswer callback) {
    if (!callback) return;
    if (!_currUser) return callback(Answer("error", MakeJson("no friends list")));
    const JsonPtr ids = MakeJson(JsonType::Array);
    for (const auto& [userA, userB] : _friendships) {
        // Friendship runs both ways: for user A, the pairs A-B and C-A give the ids of B and C.
        if (userA == _currUser || userB == _currUser) ids->Add(MakeJson((userA == _currUser ? userB : userA)->id));
    }
    callback(Answer("data", ids));
}

NullableText Fakebook::OverrideProfilePicUrl(Text userId, Text, bool redirect) const {
    if (!redirect) Log::Warning("Fake Facebook implementation does not support 'no profile picture redirect'!");
    const User* user = FindUser(userId);
    return user ? user->picUrl : "";
}
