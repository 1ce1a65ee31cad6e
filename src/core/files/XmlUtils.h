/// Finds, adds, sets and removes the child elements of an XML element. Names include their prefix.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

/// An empty element stands for none.
namespace TavrinEngine::XmlUtils {

using Element = pugi::xml_node;
using Test = std::function<bool(Element)>;
using Action = std::function<void(Element)>;
/// An element of the parent's document is moved into place; one of another document is copied.
using Create = std::function<Element()>;

Element FindXmlChild(Element parent, const Test& test = {});
void ForEachXmlChild(Element parent, const Action& action);
/// Follows a path such as "a/b", ignoring case.
Element FindXmlElement(Element parent, std::string_view path);

/// Throws when nothing is created.
void AddXmlChild(Element parent, const Create& create, const Action& action = {});
/// The child is in the parent's namespace.
void AddXmlChild(Element parent, const std::string& childName, const Action& action = {});
/// Acts on the first matching child, which is added when there is none.
void SetXmlChild(Element parent, const Test& test, const Create& create, const Action& action = {});
/// An added child is in no namespace.
void SetXmlChild(Element parent, const std::string& childName, const Action& action = {});
void RemoveXmlChild(Element parent, const Test& test);
void RemoveXmlChild(Element parent, const std::string& childName);

}  // namespace TavrinEngine::XmlUtils
