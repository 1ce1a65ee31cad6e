/// Loads assets and object templates by name, once each.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataNode.h"

namespace engine {

/// A resource's name is its path below a resource folder, without the extension: "textures/road".
/// "models/bike:Wheel" names a part that the loader of "models/bike" has kept.
struct ResourceFile {
    std::string name;
    std::filesystem::path path;

    /// Throws DataError when the file cannot be read.
    std::string ReadAll() const;
    DataNode ReadJson() const;
};

namespace Resources {

/// Throws to refuse the file. Templates come from SceneObject::NewTemplate.
using Loader = std::function<std::unique_ptr<Object>(const ResourceFile&)>;

namespace detail {

using Filter = std::function<bool(Object*)>;
template <class T>
bool IsA(const Object* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

Ref<Object> Load(std::string_view name, const std::type_info& type, const Filter& filter);
void AddLoader(std::string extension, const std::type_info& type, Loader loader);

}  // namespace detail

/// The asset of that name, or with T = SceneObject the template; none when there is no such resource of that type.
/// A file that is refused logs an error that names it, once, and gives none.
template <class T>
Ref<T> Load(std::string_view name) {
    return detail::Load(name, typeid(T), &detail::IsA<T>).template As<T>();
}

/// Makes files with that extension (".png") loadable as T. JSON templates and JSON assets need no loader.
template <class T>
void AddLoader(std::string extension, Loader loader) {
    detail::AddLoader(std::move(extension), typeid(T), std::move(loader));
}

/// Hands over an asset or template made in code. It lives until shutdown, and a name makes it loadable.
Ref<Object> Keep(std::unique_ptr<Object> object, const std::string& name = {});

/// Makes an asset that lives until shutdown. Own short-lived ones (a material copy, a dynamic mesh) by unique_ptr.
template <class T>
Ref<T> Create(const std::string& name = {}) {
    return Keep(std::make_unique<T>(), name).template As<T>();
}

/// Supplies the text of a file, such as "blueprints/Bike.json", in place of any on disk.
void AddText(const std::string& fileName, std::string text);

std::optional<ResourceFile> FindFile(std::string_view name, std::string_view extension);
/// Every file below that folder ("" for all), sorted by name.
std::vector<ResourceFile> List(std::string_view folder);

/// The names of what is in memory that start with the prefix ("models/bike:"), as loaded and kept.
std::vector<std::string> KeptNames(std::string_view prefix);
/// Every asset and template in memory, in order of loading.
std::vector<Ref<Object>> Loaded();
/// Asks every asset to drop what it can make again.
void ReleaseUnused();
/// Hands the memory that was freed back to the system, or the process keeps its pages.
void ReturnFreedMemory();

}  // namespace Resources
}  // namespace engine
