/*
 * Finds objects by name and, on a miss, makes them from files, either through a registered loader
 * or from JSON. Load asks Find, then runs RunLoaders or LoadJson, then asks Find again, since
 * those two return nothing and only store their result through Keep. Both go through TryOnce,
 * whose record in _tried limits a file to one attempt per kind. _objects owns what _byName refers
 * to. The functions in Resources at the end mostly forward to the global cache.
 */
#include "engine/assets/ResourceCache.h"

#include <malloc.h>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/reflection/DataReader.h"
#include "engine/scene/ObjectReader.h"

namespace engine {

Ref<Object> ResourceCache::Load(std::string_view name, const std::type_info& type,
                                const Resources::detail::Filter& filter) {
    // When JSON files refer to each other in a circle, this hit returns the object that is still
    // being filled in, which ends the circle.
    if (const Ref<Object> found = Find(name, filter)) return found;

    // For "models/bike:Wheel" the loaders run on "models/bike", whatever their type. The part is
    // found afterwards only if one of them kept it under its full name.
    if (const size_t colon = name.find(':'); colon != name.npos) {
        RunLoaders(name.substr(0, colon), nullptr);
        return Find(name, filter);
    }
    // The type must be the very one asked for, and a file with that loader's extension must exist.
    const auto isExact = [&](const LoaderEntry& loader) {
        return *loader.type == type && Resources::FindFile(name, loader.extension);
    };
    if (std::ranges::any_of(_loaders, isExact)) {
        RunLoaders(name, &type);
    } else {
        // Only a request for SceneObject itself reads the file as a template; another type reads
        // it as an asset.
        LoadJson(name, type == typeid(SceneObject));
        // The type asked for may be a base of what a loader makes.
        if (!Find(name, filter) && !Resources::FindFile(name, ".json")) RunLoaders(name, nullptr);
    }
    return Find(name, filter);
}

Ref<Object> ResourceCache::Find(std::string_view name, const Resources::detail::Filter& filter) const {
    // Several objects may share a name, so the filter picks by type, and of those that pass, the
    // one kept first wins. Discard and Clear leave entries behind, hence the test of the
    // reference.
    for (auto [entry, end] = _byName.equal_range(name); entry != end; ++entry) {
        if (entry->second && filter(entry->second.Get())) return entry->second;
    }
    return nullptr;
}

void ResourceCache::RunLoaders(std::string_view name, const std::type_info* type) {
    for (const LoaderEntry& loader : _loaders) {
        if (type && *loader.type != *type) continue;
        const auto file = Resources::FindFile(name, loader.extension);
        if (!file) continue;
        // The type's name is part of the key, so loaders of different types each get their own try
        // at the same file.
        TryOnce(*file, loader.type->name(), [&] {
            std::unique_ptr<Object> object = loader.load(*file);
            // This comes before Keep, so if OnLoaded throws, the object is destroyed and no name
            // leads to it.
            if (auto* asset = dynamic_cast<Asset*>(object.get())) {
                asset->SetName(file->path.stem());
                asset->OnLoaded();
            }
            // A loader that returns null leaves nothing behind, yet its file counts as tried.
            if (object) Keep(std::move(object), file->name);
        });
    }
}

/// The object is kept before it is filled in, so that files may refer to each other.
void ResourceCache::LoadJson(std::string_view name, bool wantsTemplate) {
    const auto file = Resources::FindFile(name, ".json");
    if (!file) return;
    // Template and asset are separate keys: a request for the wrong kind stops at the "class" test
    // below without using up the try of the right kind.
    TryOnce(*file, wantsTemplate ? "template" : "asset", [&] {
        const DataNode node = file->ReadJson();
        // A file without "class" is a template, one with it is an asset.
        if ((node.Find("class") == nullptr) != wantsTemplate) return;
        Ref<Object> object;
        try {
            if (wantsTemplate) {
                object = Keep(SceneObject::NewTemplate(file->path.stem()), file->name);
                ReadTemplate(object.As<SceneObject>(), node);
            } else {
                object = Keep(DataReader::CreateAsset(node, nullptr), file->name);
                DataReader().ReadAsset(object.As<Asset>(), node);
            }
        } catch (...) {
            // Without this, Find would later hand out an object that was only partly read. The
            // rethrow lets TryOnce log the error.
            Discard(object);
            throw;
        }
    });
}

void ResourceCache::TryOnce(const ResourceFile& file, const std::string& how, const std::function<void()>& load) {
    // The pair is recorded before load runs, so a file that asks for itself while loading does not
    // recurse, and a refused one is not read again.
    if (!_tried.emplace(file.path, how).second) return;
    try {
        load();
    } catch (const std::exception& error) {
        const std::string fileName = file.name + file.path.extension().string();
        const std::string_view what = error.what();
        // Parse errors already begin with the file's name, such as "blueprints/Bike.json:12", so
        // the name is added only where it is missing.
        Log::Error(what.starts_with(fileName) ? std::string(what) : fmt::format("{}: {}", fileName, what));
    }
}

void ResourceCache::AddLoader(std::string extension, const std::type_info& type, Resources::Loader loader) {
    _loaders.push_back({std::move(extension), &type, std::move(loader)});
}

Ref<Object> ResourceCache::Keep(std::unique_ptr<Object> object, const std::string& name) {
    // Ownership ends up here even for an unnamed object, which merely gets no entry in _byName.
    const Ref<Object> kept = _objects.emplace_back(std::move(object)).get();
    if (name.empty()) return kept;
    _byName.emplace(name, kept);
    if (const Ref<Asset> asset = kept.As<Asset>(); asset && asset->Name().empty()) {
        // Takes what follows the last slash or colon: "audio/Main:Music" gives "Music". Without
        // either, npos + 1 is 0 and the whole name is used.
        asset->SetName(name.substr(name.find_last_of("/:") + 1));
    }
    return kept;
}

void ResourceCache::Discard(Ref<Object> object) {
    const auto found = std::ranges::find(_objects, object.Get(), &std::unique_ptr<Object>::get);
    if (found == _objects.end()) return;
    // Moved out first, so that the destructor runs at the end of the function, when _objects no
    // longer has the slot.
    const std::unique_ptr<Object> doomed = std::move(*found);
    _objects.erase(found);
}

std::vector<Ref<Object>> ResourceCache::Loaded() const {
    std::vector<Ref<Object>> loaded;
    for (const auto& object : _objects) loaded.push_back(object.get());
    return loaded;
}

std::vector<std::string> ResourceCache::KeptNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // The map is sorted, so names with the prefix are neighbours, and so are equal names:
    // comparing with the last one added is enough to drop repeats.
    for (auto entry = _byName.lower_bound(prefix); entry != _byName.end() && entry->first.starts_with(prefix);
         ++entry) {
        if (entry->second && (names.empty() || names.back() != entry->first)) names.push_back(entry->first);
    }
    return names;
}

void ResourceCache::Clear() {
    while (!_objects.empty()) {
        // The slot is gone before the destructor runs, so a destructor that uses the cache finds
        // the list in order.
        const std::unique_ptr<Object> doomed = std::move(_objects.back());
        _objects.pop_back();
    }
}

namespace Resources {

Ref<Object> detail::Load(std::string_view name, const std::type_info& type, const Filter& filter) {
    return Global<ResourceCache>().Load(name, type, filter);
}

void detail::AddLoader(std::string extension, const std::type_info& type, Loader loader) {
    Global<ResourceCache>().AddLoader(std::move(extension), type, std::move(loader));
}

Ref<Object> Keep(std::unique_ptr<Object> object, const std::string& name) {
    return Global<ResourceCache>().Keep(std::move(object), name);
}

std::vector<Ref<Object>> Loaded() { return Global<ResourceCache>().Loaded(); }
std::vector<std::string> KeptNames(std::string_view prefix) { return Global<ResourceCache>().KeptNames(prefix); }

void ReleaseUnused() {
    // Loaded returns a separate list, so the loop holds even if a Trim adds to or removes from the
    // cache.
    for (const Ref<Object> object : Loaded()) {
        if (const Ref<Asset> asset = object.As<Asset>()) asset->Trim();
    }
    ReturnFreedMemory();
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    // Only glibc has this call; elsewhere the function does nothing.
    malloc_trim(0);
#endif
}

}  // namespace Resources
}  // namespace engine
