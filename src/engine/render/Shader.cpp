/*
 * Stores shader text and tables of input values, and reads those tables from data files. Names
 * become integer ids by hashing, and a table is searched in sequence for an id. Each entry has
 * room for both a vector and a texture, and reading fills the one that fits the form of the data.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/reflection/DataReader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"

namespace engine {

namespace {

struct GlobalValues : PropertyTable {};

void ReadEntry(PropertyTable::Entry& entry, const DataNode& node, DataReader& reader) {
    if (node.IsNumber()) {
        entry.vector = {node.AsFloat(), 0, 0, 0};
    } else if (node.IsArray()) {
        // Checked before the loop below, which writes one part for each number.
        if (node.Items().size() > 4) node.Fail("a vector has at most four numbers");
        // Parts left out keep these values: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        entry.vector = {0, 0, 0, 1};
        for (int part = 0; const DataNode& number : node.Items()) entry.vector[part++] = number.AsFloat();
    } else if (node.IsObject()) {
        node.AllowOnly({"cubemap"});
        // A cubemap needs this object form because a plain string is read as a texture or a
        // colour.
        entry.texture = reader.Read<Ref<Cubemap>>(node.At("cubemap"));
    } else if (node.AsString().starts_with('#')) {
        const Color color = reader.Read<Color>(node);
        entry.vector = {color.r, color.g, color.b, color.a};
    } else {
        entry.texture = reader.Read<Ref<Texture>>(node);
    }
}

}  // namespace

PropertyId::PropertyId(const char* name) : id(Shader::PropertyToId(name)) {}

PropertyId::PropertyId(const std::string& name) : id(Shader::PropertyToId(name)) {}

void PropertyTable::Entry::Describe(Type<Entry>& type) {
    type.Field("id", &Entry::id).Field("vector", &Entry::vector).Field("texture", &Entry::texture);
}

void PropertyTable::Describe(Type<PropertyTable>& type) {
    type.Field("entries", &PropertyTable::_entries);
    type.Reader([](PropertyTable& table, const DataNode& node, DataReader& reader) {
        // Entries are found or added by name, so values already in the table stay unless the data
        // names them again.
        for (const DataNode& member : node.Members()) ReadEntry(table.FindOrAdd(member.Key()), member, reader);
        return true;
    });
}

// The pointer leads into the vector, so it holds only until FindOrAdd adds another entry.
const PropertyTable::Entry* PropertyTable::Find(PropertyId property) const {
    const auto found = std::ranges::find(_entries, property.id, &Entry::id);
    return found == _entries.end() ? nullptr : &*found;
}

// A new entry starts with no texture. Adding may move the others, so use the reference before the
// next call.
PropertyTable::Entry& PropertyTable::FindOrAdd(PropertyId property) {
    const auto found = std::ranges::find(_entries, property.id, &Entry::id);
    return found == _entries.end() ? _entries.emplace_back(Entry{property.id}) : *found;
}

Shader::Shader(std::string source) : _source(std::move(source)) {}

// Defined here, where gl::Program is complete, so that the list of programs can be destroyed.
Shader::~Shader() = default;

Ref<Shader> Shader::Find(std::string_view name) { return Resources::Load<Shader>("shaders/" + std::string(name)); }

int Shader::PropertyToId(std::string_view name) {
    // A hash (FNV-1a) needs no table, so an id may be kept in a constant.
    uint32_t hash = 2166136261u;
    // The cast keeps letters above 127 from being sign-extended where char is signed, which would
    // give another id. The product wraps at 32 bits by design.
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    // About half of all hashes come out negative, so a negative id is as valid as any other.
    return static_cast<int>(hash);
}

void Shader::SetGlobalVector(PropertyId property, Vector4 value) {
    Global<GlobalValues>().FindOrAdd(property).vector = value;
}

Vector4 Shader::GetGlobalVector(PropertyId property) {
    // Looks without adding, so asking for a value that was never set leaves the shared table as it
    // was.
    const auto* entry = Globals().Find(property);
    return entry ? entry->vector : Vector4();
}

const PropertyTable& Shader::Globals() { return Global<GlobalValues>(); }

}  // namespace engine
