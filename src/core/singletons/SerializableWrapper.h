/// A data asset that holds one value.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/reflection/Type.h"

namespace TavrinEngine {

template <class T>
class SerializableWrapper : public engine::Asset {
public:
    static void Describe(engine::Type<SerializableWrapper>& type) { type.Field("_data", &SerializableWrapper::_data); }

    const T& _pData() const { return _data; }

private:
    T _data{};
};

}  // namespace TavrinEngine
