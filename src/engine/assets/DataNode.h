/// A parsed data file: a JSON tree in which every value knows its file and line.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Refuses a data file. The text starts with the file's name and the place.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The As... readers and At throw DataError when the value is of another kind.
class DataNode {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    /// Throws DataError on bad JSON, a repeated member name or nesting deeper than any real file.
    static DataNode Parse(std::string_view text, const std::string& fileName);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const;
    int64_t AsLong() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    /// An array's elements.
    const std::vector<DataNode>& Items() const;
    /// An object's members in file order; each knows its Key().
    const std::vector<DataNode>& Members() const;

    const std::string& Key() const { return _key; }
    const DataNode* Find(std::string_view key) const;
    const DataNode& At(std::string_view key) const;
    /// Refuses an object that has any other member.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// "file:line".
    std::string Place() const;
    const std::string& File() const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    friend class DataNodeParser;

    void Expect(bool isRightKind, const char* kindName) const;

    Kind _kind = Kind::Null;
    int _line = 0;
    int64_t _integer = 0;
    double _real = 0;
    std::string _key;
    std::string _text;
    std::vector<DataNode> _children;
    std::shared_ptr<const std::string> _fileName;
};

}  // namespace engine
