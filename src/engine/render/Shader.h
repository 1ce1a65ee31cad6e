/// A vertex and fragment program from data/shaders, and the values that all of them share.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Texture;

namespace gl {
class Program;
}

/// Names a shader input. Made from a name or from the integer that Shader::PropertyToId gave for it.
struct PropertyId {
    PropertyId(int id) : id(id) {}
    PropertyId(const char* name);
    PropertyId(const std::string& name);

    int id;
};

/// Values for shader inputs. A float is the x of a vector, and a colour its four parts.
class PropertyTable {
public:
    struct Entry {
        static void Describe(Type<Entry>& type);

        int id = 0;
        Vector4 vector;
        Ref<Texture> texture;
    };

    /// Written as an object of numbers, vectors, colours and texture names.
    static void Describe(Type<PropertyTable>& type);

    const Entry* Find(PropertyId property) const;
    Entry& FindOrAdd(PropertyId property);

private:
    std::vector<Entry> _entries;
};

class Shader : public Asset {
public:
    /// One text holds both stages, told apart by the macros VERTEX and FRAGMENT.
    explicit Shader(std::string source);
    ~Shader() override;

    /// The resource "shaders/<name>", or null.
    static Ref<Shader> Find(std::string_view name);
    static int PropertyToId(std::string_view name);

    /// A global value reaches every shader whose material does not set that input.
    static void SetGlobalVector(PropertyId property, Vector4 value);
    static Vector4 GetGlobalVector(PropertyId property);
    static const PropertyTable& Globals();

    size_t MemorySize() const override { return _source.size(); }

private:
    friend class gl::Program;

    std::string _source;
    std::vector<std::unique_ptr<gl::Program>> _programs;  // one for each variant drawn so far
};

}  // namespace engine
