/*
 * Keeps the table of registered classes and runs load hooks. Adding a class indexes it by order,
 * name and type id, and the FindClass overloads read those indexes, giving null for a class not
 * added. The table is shared through Global, while hooks belong to one Registry.
 */
#include "engine/reflection/Registry.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct ClassTable {
    std::vector<const TypeInfo*> all;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<const std::type_info*, const TypeInfo*> byId;
};

}  // namespace

void Registry::Add(const TypeInfo& type) {
    ClassTable& classes = Global<ClassTable>();
    // A class added twice stops here, so Classes lists it once.
    if (!classes.byId.emplace(type.id, &type).second) return;
    classes.all.push_back(&type);
    // A full name replaces an entry, but a short one takes only a free key: after a.Door and
    // b.Door, "Door" still finds a.Door.
    classes.byName[type.FullName()] = &type;
    classes.byName.emplace(type.Name(), &type);
}

void Registry::AddHook(LoadHook when, std::function<void()> hook) { _hooks.emplace_back(when, std::move(hook)); }

void Registry::RunHooks(LoadHook when) {
    // Looping over a copy lets a hook call AddHook; what it adds waits for a later run.
    for (const auto& [moment, hook] : std::vector(_hooks)) {
        if (moment == when) Guarded(nullptr, hook);
    }
}

std::vector<const TypeInfo*> Registry::Classes() { return Global<ClassTable>().all; }

const TypeInfo* FindClass(std::string_view name) {
    const auto& classes = Global<ClassTable>().byName;
    const auto found = classes.find(name);
    return found != classes.end() ? found->second : nullptr;
}

const TypeInfo* FindClass(const std::type_info& id) {
    const auto& classes = Global<ClassTable>().byId;
    const auto found = classes.find(&id);
    return found != classes.end() ? found->second : nullptr;
}

}  // namespace engine
