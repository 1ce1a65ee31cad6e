#include "core/files/XmlUtils.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "engine/base/Text.h"

using namespace engine;

namespace TavrinEngine::XmlUtils {

namespace {

Test Named(const std::string& name) {
    return [name](Element element) { return element.name() == name; };
}

/// The attribute that declares the namespace of an element's prefix.
std::string Declaration(Element element) {
    const auto parts = Split(element.name(), ':');
    return parts.size() > 1 ? "xmlns:" + parts[0] : "xmlns";
}

std::string NamespaceOf(Element element) {
    const std::string declaration = Declaration(element);
    for (; element; element = element.parent()) {
        if (const auto attribute = element.attribute(declaration.c_str())) return attribute.value();
    }
    return {};
}

Element Append(Element parent, const std::string& name, const std::string& uri) {
    Element child = parent.append_child(name.c_str());
    const std::string declaration = Declaration(child);
    // A prefix cannot be bound to no namespace, so such a child keeps the one it inherits.
    if (NamespaceOf(child) != uri && (!uri.empty() || declaration == "xmlns")) {
        child.append_attribute(declaration.c_str()) = uri.c_str();
    }
    return child;
}

}  // namespace

Element FindXmlChild(Element parent, const Test& test) {
    return parent.find_child(
        [&](Element child) { return child.type() == pugi::node_element && (!test || test(child)); });
}

void ForEachXmlChild(Element parent, const Action& action) {
    // The action may remove the element that it is given.
    for (Element child = parent.first_child(), next; child && action; child = next) {
        next = child.next_sibling();
        if (child.type() == pugi::node_element) action(child);
    }
}

Element FindXmlElement(Element parent, std::string_view path) {
    for (const std::string& segment : Split(Replace(path, "\\", "/"), '/')) {
        parent = FindXmlChild(parent, [&](Element child) { return EqualsIgnoreCase(child.name(), segment); });
    }
    return parent;
}

void AddXmlChild(Element parent, const Create& create, const Action& action) {
    const Element made = create();
    const Element child = made.root() == parent.root() ? parent.append_move(made) : parent.append_copy(made);
    if (!child) throw std::runtime_error("Failed to create child element");
    if (action) action(child);
}

void AddXmlChild(Element parent, const std::string& childName, const Action& action) {
    AddXmlChild(
        parent, [&] { return Append(parent, childName, NamespaceOf(parent)); }, action);
}

void SetXmlChild(Element parent, const Test& test, const Create& create, const Action& action) {
    const Element child = FindXmlChild(parent, test);
    if (!child) return AddXmlChild(parent, create, action);
    if (action) action(child);
}

void SetXmlChild(Element parent, const std::string& childName, const Action& action) {
    SetXmlChild(
        parent, Named(childName), [&] { return Append(parent, childName, ""); }, action);
}

void RemoveXmlChild(Element parent, const Test& test) { parent.remove_child(FindXmlChild(parent, test)); }

void RemoveXmlChild(Element parent, const std::string& childName) { RemoveXmlChild(parent, Named(childName)); }

}  // namespace TavrinEngine::XmlUtils
