/*
 * Reads a method call from data and makes it later. ReadBinding settles the receiver and tries out
 * the argument while the file is read, so mistakes surface there; the call operator then finds the
 * receiver again and passes the argument on as text.
 */
#include "engine/reflection/Binding.h"

#include "engine/base/Text.h"
#include "engine/reflection/DataReader.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

const MethodInfo* MethodOf(Ref<Object> object, const std::string& name) {
    return object && object->Class() ? object->Class()->FindMethod(name) : nullptr;
}

/// The target itself if it has the method, else its first component that has.
Ref<Object> FindReceiver(Ref<Object> target, const std::string& method) {
    // For a scene object, the components are asked in order before the object itself.
    if (const Ref<SceneObject> object = target.As<SceneObject>()) {
        for (Component* component : object->RawComponents()) {
            if (MethodOf(component, method)) return component;
        }
    }
    return MethodOf(target, method) ? target : nullptr;
}

std::string ArgumentText(const DataNode& node) {
    if (node.IsString()) return node.AsString();
    return node.IsNumber() ? fmt::format("{}", node.AsDouble()) : ToText(node.AsBool());
}

bool ReadBinding(Binding& binding, const DataNode& node, DataReader& reader) {
    if (!node.IsString()) node.AllowOnly({"target", "method", "argument"});
    // Clears an earlier binding, so a target or argument that the data leaves out does not survive
    // from it.
    binding = {};
    binding.method = (node.IsString() ? node : node.At("method")).AsString();
    if (const DataNode* target = node.Find("target")) {
        binding.target = FindReceiver(reader.Resolve(*target, TypeOf<Object>()), binding.method);
    } else {
        // Climbs from the object being read and stops at the first one that yields a receiver.
        for (Ref<SceneObject> object = reader.Self(); object && !binding.target; object = object->Parent()) {
            binding.target = FindReceiver(object, binding.method);
        }
    }
    if (!binding.target) node.Fail("nothing there has the method \"" + binding.method + "\"");

    if (const DataNode* argument = node.Find("argument")) {
        const TypeInfo* type = MethodOf(binding.target, binding.method)->argument;
        if (!type) argument->Fail(binding.method + " takes no argument");
        // The value read is thrown away: this only proves that the argument suits the method's
        // type, and fails at its place if not.
        reader.Read(Value::Create(*type), *argument);
        binding.argument = ArgumentText(*argument);
    }
    return true;
}

}  // namespace

void Binding::Describe(Type<Binding>& type) {
    type.Field("target", &Binding::target).Field("method", &Binding::method).Field("argument", &Binding::argument);
    type.Reader(ReadBinding);
}

void Binding::operator()() const {
    const Ref<Object> receiver = FindReceiver(target, method);
    if (receiver)
        Value::OfObject(receiver).Call(*MethodOf(receiver, method), argument ? Value::Of(*argument) : Value());
}

}  // namespace engine
