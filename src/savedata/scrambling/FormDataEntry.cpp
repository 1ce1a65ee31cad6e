#include "savedata/scrambling/FormDataEntry.h"

#include "engine/base/Log.h"

FormDataEntry::FormDataEntry(std::string key, NullableText value, bool doEncrypt)
    : key(std::move(key)), value(std::move(value)), doEncrypt(doEncrypt) {
    if (!this->value) engine::Log::Error("FormDataEntry created with NULL value. Key [" + this->key + "]");
}
