/*
 * Connects modifiers to the manager's live totals and reads a level's modifiers from a bare array.
 */
#include "progression/cards/AModifier.h"

#include "engine/reflection/DataReader.h"
#include "progression/cards/ModuleManager.h"

using namespace engine;

ModuleData& AModifier::Totals() { return ModuleManager::_pInstance()->_data; }

void ListOfModifiers::Describe(Type<ListOfModifiers>& type) {
    type.Field("_modifiers", &ListOfModifiers::_modifiers)
        .Reader([](ListOfModifiers& list, const DataNode& node, DataReader& reader) {
            // Any other node is reported as unread and leaves the list untouched.
            if (node.IsArray()) reader.Read(Value::View(list._modifiers), node);
            return node.IsArray();
        });
}
