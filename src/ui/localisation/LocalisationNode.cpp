/*
 * Resolves a text in two steps: the path leads to an object in the nested table, then the language
 * code picks a string inside it.
 */
#include "ui/localisation/LocalisationNode.h"

#include "core/json/JsonExtensions.h"
#include "ui/localisation/LocalisationFacade.h"

std::optional<std::string> LocalisationNode::GetString(std::string_view path) const {
    return GetString(path, LocalisationFacade::Instance()->_pLanguageCode());
}

std::optional<std::string> LocalisationNode::GetString(std::string_view path, std::string_view languageCode) const {
    const JsonPtr leaf = GetData(path);
    if (!leaf) return std::nullopt;
    JsonPtr text = Extensions::TryGet(leaf, languageCode);
    if (!text) text = Extensions::TryGet(leaf, LocalisationFacade::Instance()->_pDefaultLanguageCode());
    // The path exists here, so a missing translation gives "INVALID" rather than none; a path that
    // stops at a group of keys normally ends here too.
    return text && text->IsString() ? text->AsString() : LocalisationFacade::INVALID_STRING;
}

std::unique_ptr<LocalisationNode> LocalisationNode::GetNode(std::string_view path) const {
    const JsonPtr node = GetData(path);
    return node ? std::make_unique<LocalisationNode>(node) : nullptr;
}

JsonPtr LocalisationNode::GetData(std::string_view path) const {
    return path.empty() ? nullptr : Extensions::JsonAtPath(_localisation, path);
}
