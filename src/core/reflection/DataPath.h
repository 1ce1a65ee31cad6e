/// A place inside nested data, written like a.b[2].c.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TavrinEngine {

class DataPath;

class IDataPathReadOnly {
public:
    virtual ~IDataPathReadOnly() = default;
    virtual const std::vector<std::string>& _pElements() const = 0;
    /// One for each element: its number when it is a position, and none when it is a name.
    virtual const std::vector<std::optional<int>>& _pIndices() const = 0;
    virtual const std::string& _pFullPath() const = 0;
    /// A negative length runs to the end.
    virtual DataPath Subpath(int startIndex, int length = -1) const = 0;
};

class DataPath : public IDataPathReadOnly {
public:
    DataPath() = default;
    explicit DataPath(std::string_view pathStr) { ParsePathStr(pathStr); }
    explicit DataPath(int idx) { Add(idx); }
    explicit DataPath(const IDataPathReadOnly& srcPath) { Copy(srcPath); }

    const std::vector<std::string>& _pElements() const override { return _elements; }
    const std::vector<std::optional<int>>& _pIndices() const override { return _indices; }
    const std::string& _pFullPath() const override { return _fullPath; }
    DataPath Subpath(int startIndex, int length = -1) const override;
    bool _pIsEmpty() const { return _elements.empty(); }
    const std::string& ToString() const { return _fullPath; }

    void Reset() { *this = DataPath(); }
    /// Any text is a path: a.b.2.c means a.b[2].c, and spaces and empty pieces are dropped.
    void ParsePathStr(std::string_view pathStr);
    /// A text that reads as an integer becomes a position.
    void Add(const std::string& elem);
    void Add(int index) { Add(std::to_string(index), index); }
    void Add(const std::string& elem, std::optional<int> index);
    void Add(const IDataPathReadOnly& otherPath);
    void Copy(const IDataPathReadOnly& srcPath);
    void RemoveLast();

    static DataPath Combine(const IDataPathReadOnly& path, std::string_view newElements) {
        return Combine(path, DataPath(newElements));
    }
    static DataPath Combine(const IDataPathReadOnly& path, int newIndex) { return Combine(path, DataPath(newIndex)); }
    static DataPath Combine(const IDataPathReadOnly& path, const IDataPathReadOnly& otherPath);
    static DataPath GetParent(const IDataPathReadOnly& path);

private:
    std::vector<std::string> _elements;
    std::vector<std::optional<int>> _indices;
    std::string _fullPath;
};

}  // namespace TavrinEngine
