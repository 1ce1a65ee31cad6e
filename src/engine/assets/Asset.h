/// The base of shared data that is loaded by name: images, meshes, sounds, catalogues.
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

template <class T>
class Type;

/// A registered subclass can be written as JSON: {"class": "Name", fields...}, in a file or in place of a reference.
class Asset : public Object {
public:
    /// The file's name without folder and extension.
    const std::string& Name() const { return _assetName; }
    void SetName(std::string name) { _assetName = std::move(name); }
    std::string ToString() const override;

    /// Called once, when the fields have been read and before first use. Throw to refuse the file.
    virtual void OnLoaded() {}
    /// Called when unused resources are released: drop whatever can be made again.
    virtual void Trim() {}
    /// Roughly, in bytes.
    virtual size_t MemorySize() const;

private:
    std::string _assetName;
};

/// Any ".txt", ".json" or ".glsl" resource, read as it stands.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text = {}, std::string fileName = {})
        : _text(std::move(text)), _fileName(std::move(fileName)) {}

    const std::string& Text() const { return _text; }
    /// Where the text was read from, such as "flow/Main.json", for messages about it. Empty for a text made in code.
    const std::string& FileName() const { return _fileName; }
    size_t MemorySize() const override { return _text.size(); }

private:
    std::string _text;
    std::string _fileName;
};

}  // namespace engine
