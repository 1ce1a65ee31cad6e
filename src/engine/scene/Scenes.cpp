/*
 * Loads scenes by turning each scene's text into a template once and copying the template's
 * children into the live scene at every load. Load does both halves in one call, while LoadAsync
 * only queues a request that AdvanceRequests carries through on the Dispatch phase of later
 * frames. All of them share one global Library, which holds the templates, mounted texts, queue
 * and current name.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectReader.h"

namespace engine::Scenes {
namespace {

constexpr std::string_view Folder = "scenes/";

// Gives "scenes/Ride" and "Ride" the same key, "Ride", so both spellings find one template.
std::string Bare(std::string_view name) {
    return std::string(name.substr(name.starts_with(Folder) ? Folder.size() : 0));
}

std::optional<ResourceFile> FileOf(const std::string& name) {
    return Resources::FindFile(std::string(Folder) + name, ".json");
}

/// Each scene is read once, into a template whose children are copied at every load.
struct Library : Object {
    struct Request {
        std::string name;
        SceneLoadMode mode;
        std::shared_ptr<SceneLoad> status;
    };

    Library() { Frame::On(FramePhase::Dispatch).Add(this, &Library::AdvanceRequests); }

    Ref<SceneObject> Read(const std::string& name) {
        // A failed read leaves an empty Ref under the name, which tests false here, so the next
        // call tries again.
        if (const Ref<SceneObject> known = read[name]) return known;
        try {
            const auto text = mounted.find(name);
            const auto file = FileOf(name);
            // A mounted text wins over a resource file of the same name.
            if (text == mounted.end() && !file) throw DataError("There is no scene named \"" + name + "\"");
            auto root = SceneObject::NewTemplate(name);
            ReadScene(root.get(), text != mounted.end() ? DataNode::Parse(text->second, name) : file->ReadJson());
            return read[name] = Resources::Keep(std::move(root)).As<SceneObject>();
        } catch (const std::exception& error) {
            Log::Error(error.what());
            return nullptr;
        }
    }

    void AdvanceRequests() {
        if (requests.empty()) return;
        // A copy, because a LoadAsync call made during the load may reallocate the vector. New
        // requests go to the end, so this one is still first when it is erased.
        const Request request = requests.front();
        SceneLoad& status = *request.status;
        // Progress goes from 0 to 0.9 when the template is read, and to 1 on the next turn, which
        // loads it. A failed read ends the request at once.
        const bool isRead = status.progress > 0;
        status.hasFailed = isRead ? !Load(request.name, request.mode) : !Read(request.name);
        status.isDone = isRead || status.hasFailed;
        status.progress = status.isDone ? 1 : 0.9f;
        if (status.isDone) requests.erase(requests.begin());
    }

    std::map<std::string, Ref<SceneObject>> read;
    std::map<std::string, std::string> mounted;
    std::vector<Request> requests;
    std::string current;
};

}  // namespace

bool Load(std::string_view sceneName, SceneLoadMode mode) {
    Library& library = Global<Library>();
    const std::string name = Bare(sceneName);
    const Ref<SceneObject> scene = library.Read(name);
    // Reading comes before DestroyScene, so a scene that can't be read leaves the present one
    // standing.
    if (!scene) return false;
    if (mode == SceneLoadMode::Single) {
        Global<Lifecycle>().DestroyScene(false);
        library.current = name;
    }
    Global<Lifecycle>().CopyChildrenAsRoots(*scene);
    return true;
}

std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name, SceneLoadMode mode) {
    const auto status = std::make_shared<SceneLoad>();
    Global<Library>().requests.push_back({Bare(name), mode, status});
    return status;
}

void Mount(const std::string& name, std::string text) {
    Library& library = Global<Library>();
    // Mounting the same text again keeps the template; a changed text drops it, so the next Read
    // parses anew.
    if (library.mounted[name] == text) return;
    library.mounted[name] = std::move(text);
    library.read.erase(name);
}

void Unmount(const std::string& name) {
    // The template goes too, or Read would keep returning the unmounted text's scene.
    if (Global<Library>().mounted.erase(name)) Global<Library>().read.erase(name);
}

std::vector<std::string> BuiltIn() {
    std::vector<std::string> names;
    for (const ResourceFile& file : Resources::List(Folder)) names.push_back(Bare(file.name));
    return names;
}

bool Exists(std::string_view name) { return Global<Library>().mounted.contains(Bare(name)) || FileOf(Bare(name)); }

bool Check(std::string_view name) { return static_cast<bool>(Global<Library>().Read(Bare(name))); }

const std::string& Current() { return Global<Library>().current; }

}  // namespace engine::Scenes
