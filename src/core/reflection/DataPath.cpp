/*
 * Keeps a path in three matching forms: the text of each element, its position if it has one, and
 * the whole path as written. Parsing, joining and cutting all append through the two-argument Add,
 * which keeps the three in step. Copy takes them over as they are, without parsing the text again.
 */
#include "core/reflection/DataPath.h"

#include <stdexcept>

#include "engine/base/Text.h"

using namespace engine;

namespace TavrinEngine {

void DataPath::ParsePathStr(std::string_view pathStr) {
    // Each '[' becomes a '.', so a.b[2].c splits into a, b, 2] and c, and the loop strips the
    // bracket. The pieces own their text before Reset, so pathStr may be a view of this path's own
    // text.
    const std::vector<std::string> pieces = Split(Replace(Replace(pathStr, " ", ""), "[", "."), '.');
    Reset();
    for (std::string piece : pieces) {
        if (piece.empty()) continue;
        if (piece.ends_with(']')) piece.pop_back();
        Add(piece);
    }
}

void DataPath::Add(const std::string& elem) { Add(elem, TryParseInt(elem)); }

void DataPath::Add(const std::string& elem, std::optional<int> index) {
    // A position brings its own brackets and takes no dot: adding 2 to a.b gives a.b[2].
    _fullPath += index ? "[" + std::to_string(*index) + "]" : _fullPath.empty() ? elem : "." + elem;
    _elements.push_back(elem);
    _indices.push_back(index);
}

void DataPath::Add(const IDataPathReadOnly& otherPath) {
    // Counted first, because the other path may be this one.
    const size_t count = otherPath._pElements().size();
    for (size_t i = 0; i < count; ++i) Add(otherPath._pElements()[i], otherPath._pIndices()[i]);
}

void DataPath::Copy(const IDataPathReadOnly& srcPath) {
    _elements = srcPath._pElements();
    _indices = srcPath._pIndices();
    _fullPath = srcPath._pFullPath();
}

void DataPath::RemoveLast() {
    // The text is rebuilt rather than cut at its last '.' or '[', which a name such as "2]" may hold itself.
    if (!_pIsEmpty()) *this = Subpath(0, static_cast<int>(_elements.size()) - 1);
}

DataPath DataPath::Subpath(int startIndex, int length) const {
    if (startIndex < 0) throw std::out_of_range("A subpath cannot start before its path");
    DataPath subpath;
    // Subpath(1, 2) of a.b[2].c gives b[2], and a range that runs past the end is cut short.
    for (int i = startIndex; i < std::ssize(_elements) && (length < 0 || i - startIndex < length); ++i)
        subpath.Add(_elements[i], _indices[i]);
    return subpath;
}

DataPath DataPath::Combine(const IDataPathReadOnly& path, const IDataPathReadOnly& otherPath) {
    DataPath combined(path);
    combined.Add(otherPath);
    return combined;
}

DataPath DataPath::GetParent(const IDataPathReadOnly& path) {
    DataPath parent(path);
    parent.RemoveLast();
    return parent;
}

}  // namespace TavrinEngine
