/// Owns what has been loaded, and knows the loaders.
#pragma once

#include <map>
#include <set>

#include "engine/assets/Resources.h"

namespace engine {

// Load is the way in for lookups, AddLoader and Keep for what the program supplies. The containers
// below must be changed together through Keep and Discard, as only one of them owns objects.
class ResourceCache {
public:
    Ref<Object> Load(std::string_view name, const std::type_info& type, const Resources::detail::Filter& filter);
    void AddLoader(std::string extension, const std::type_info& type, Resources::Loader loader);
    Ref<Object> Keep(std::unique_ptr<Object> object, const std::string& name);
    std::vector<Ref<Object>> Loaded() const;
    std::vector<std::string> KeptNames(std::string_view prefix) const;
    /// Destroys everything, the newest first.
    void Clear();

private:
    struct LoaderEntry {
        std::string extension;
        // Points at the result of typeid, which lasts as long as the program.
        const std::type_info* type;
        Resources::Loader load;
    };

    Ref<Object> Find(std::string_view name, const Resources::detail::Filter& filter) const;
    void RunLoaders(std::string_view name, const std::type_info* type);
    void LoadJson(std::string_view name, bool wantsTemplate);
    void TryOnce(const ResourceFile& file, const std::string& how, const std::function<void()>& load);
    void Discard(Ref<Object> object);

    std::vector<LoaderEntry> _loaders;
    // The only owner, in the order of Keep, which Clear follows backwards.
    std::vector<std::unique_ptr<Object>> _objects;
    // A multimap, as files that differ only in extension share a name. std::less<> allows lookup
    // by string_view.
    std::multimap<std::string, Ref<Object>, std::less<>> _byName;
    // File path and kind of load, for failed attempts too.
    std::set<std::pair<std::filesystem::path, std::string>> _tried;
};

}  // namespace engine
