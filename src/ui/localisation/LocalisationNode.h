/// Looks texts up below one node of the string table.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

class ILocalisationProvider {
public:
    virtual ~ILocalisationProvider() = default;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
};

/// The levels of a path are separated by '.' or '/'.
class LocalisationNode {
public:
    explicit LocalisationNode(JsonPtr node = nullptr) : _localisation(std::move(node)) {}
    virtual ~LocalisationNode() = default;

    /// In the current language, else the default one, else "INVALID". None when there is no such key.
    virtual std::optional<std::string> GetString(std::string_view path) const;
    std::optional<std::string> GetString(std::string_view path, std::string_view languageCode) const;
    std::unique_ptr<LocalisationNode> GetNode(std::string_view path) const;
    JsonPtr GetData(std::string_view path) const;
    int _numChildren() const { return _localisation ? _localisation->Count() : 0; }
    std::string postProcessResponse(std::string text) const { return text; }

protected:
    JsonPtr _localisation;
};
