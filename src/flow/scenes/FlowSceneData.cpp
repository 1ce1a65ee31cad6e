// The "scene" blocks of the flow document.
#include "core/json/JsonExtensions.h"
#include "flow/scenes/FlowSceneLoader.h"

using namespace Extensions;

void FlowSceneLoader::FlowData::AddScene(const std::string& sceneName, bool isAssetBundle, bool isAdditive,
                                         bool isForceLoad) {
    // Nameless entries are dropped here, so ReadFromJson can pass on whatever name it finds, even
    // none.
    if (!sceneName.empty()) _scenes.push_back({sceneName, isAssetBundle, isAdditive, isForceLoad, false});
}

// Goes in at the front so that it loads before the scenes of the change. It is forced, so it loads
// even when it is listed as loaded already, and its last flag has unused resources released
// afterwards.
void FlowSceneLoader::FlowData::AddEmptyScene(const std::string& sceneName) {
    if (!sceneName.empty()) _scenes.insert(_scenes.begin(), {sceneName, false, false, true, true});
}

// Adds to what is already held, so scenes pile up over successive calls. An array holding "A" and
// {"name": "B", "additive": true} adds A with its flags false, then B as additive.
void FlowSceneLoader::FlowData::ReadFromJson(const JsonPtr& srcData, bool isReadGlobalArgs) {
    if (!srcData) return;
    for (const JsonPtr& element : srcData->Elements()) ReadFromJson(element, false);
    if (srcData->IsString()) AddScene(srcData->AsString(), false, false, false);

    if (const JsonPtr scenes = TryGet(srcData, "scenes", JsonType::Array)) {
        ReadFromJson(scenes, false);
    } else {
        AddScene(TryGetString(srcData, "name", TryGetString(srcData, "sceneName", "")),
                 TryGetBool(srcData, "assetBundle"), TryGetBool(srcData, "additive"), TryGetBool(srcData, "forceLoad"));
    }
    if (!isReadGlobalArgs) return;
    // The current value is the fallback: a key that is absent keeps what an earlier read set, and
    // a later block overrides only the keys it names.
    _isIgnore = TryGetBool(srcData, "ignore", _isIgnore);
    _isClearOnEnter = TryGetBool(srcData, "clearSceneOnEnter", _isClearOnEnter);
    _isClearOnExit = TryGetBool(srcData, "clearSceneOnExit", _isClearOnExit);
    _loadingLocation = TryGetString(srcData, "loadingLocation", _loadingLocation);
    _onLoadedLink = TryGetString(srcData, "onLoadedLink", _onLoadedLink);
}

// _isEmptyScene is not written, so an empty scene reads back as an ordinary forced one.
JsonPtr FlowSceneLoader::FlowData::ToJson() const {
    const JsonPtr scenes = MakeJson(JsonType::Array);
    for (const SceneArgs& args : _scenes) {
        const JsonPtr scene = MakeJson();
        scene->Set("sceneName", MakeJson(args._sceneName));
        scene->Set("assetBundle", MakeJson(args._isAssetBundle));
        scene->Set("additive", MakeJson(args._isAdditive));
        scene->Set("forceLoad", MakeJson(args._isForceLoad));
        scenes->Add(scene);
    }
    const JsonPtr json = MakeJson();
    json->Set("scenes", scenes);
    json->Set("ignore", MakeJson(_isIgnore));
    json->Set("clearSceneOnEnter", MakeJson(_isClearOnEnter));
    json->Set("clearSceneOnExit", MakeJson(_isClearOnExit));
    json->Set("loadingLocation", MakeJson(_loadingLocation));
    json->Set("onLoadedLink", MakeJson(_onLoadedLink));
    return json;
}
