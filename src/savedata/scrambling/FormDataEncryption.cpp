#include "savedata/scrambling/FormDataEncryption.h"

#include "engine/base/Log.h"
#include "engine/base/Url.h"
#include "savedata/scrambling/BasicEncryption.h"
#include "savedata/text/SimpleDataSerializer.h"

using namespace engine;

namespace {

constexpr char FailureMessage[] = "Uh oh. Encryption failed!";

void ConvertInPlace(FormDataEncryption::FormData& formData, const NullableText& alphabet,
                    std::string (*convert)(std::string_view, const NullableText&)) {
    for (FormDataEntry& entry : formData) {
        if (!entry.doEncrypt) continue;
        entry.key = convert(entry.key, alphabet);
        entry.value = convert(entry.value.value_or(""), alphabet);
    }
}

}  // namespace

void FormDataEncryption::EncryptImmediate(FormData& formData, const NullableText& encryptionKeyOverride,
                                          const std::string& singleEncryptedEntryKey) {
    if (singleEncryptedEntryKey.empty()) {
        return ConvertInPlace(formData, encryptionKeyOverride, BasicEncryption::EncryptImmediateFast);
    }
    std::string packed;
    for (const FormDataEntry& entry : formData) {
        if (entry.doEncrypt) packed += entry.key + "=" + UrlEscape(entry.value.value_or("")) + "&";
    }
    if (packed.empty()) return;
    std::erase_if(formData, std::mem_fn(&FormDataEntry::doEncrypt));
    formData.emplace_back(singleEncryptedEntryKey,
                          BasicEncryption::EncryptImmediateFast(packed, encryptionKeyOverride));
}

void FormDataEncryption::DecryptImmediate(FormData& formData, const NullableText& encryptionKeyOverride,
                                          const std::string& singleEncryptedEntryKey) {
    if (singleEncryptedEntryKey.empty()) {
        return ConvertInPlace(formData, encryptionKeyOverride, BasicEncryption::DecryptImmediateFast);
    }
    const auto found = std::ranges::find(formData, singleEncryptedEntryKey, &FormDataEntry::key);
    if (found == formData.end()) return;
    const std::string packed = BasicEncryption::DecryptImmediateFast(found->value.value_or(""), encryptionKeyOverride);
    formData.erase(found);

    const SimpleDataSerializer queryStringParser('&', '=', "");
    queryStringParser.DeserializePairs(packed, nullptr, [&](int, const std::string& key, const NullableText& value) {
        formData.emplace_back(key, value ? NullableText(UrlUnescape(*value)) : std::nullopt);
    });
}

void FormDataEncryption::EncryptNext() {
    while (_changeIndex < _formData->size()) {
        if (!(*_formData)[_changeIndex].doEncrypt) {
            ++_changeIndex;
        } else if (!EncryptPart()) {
            return;
        }
    }
    _onComplete();
}

bool FormDataEncryption::EncryptPart() {
    const Ref<BasicEncryption> scrambler = BasicEncryption::Instance();
    const std::string text = CurrentPart();
    if (Utf16Length(text) <= BasicEncryption::CHARACTER_THRESHOLD) return StorePart(scrambler->encryptImmediate(text));

    if (scrambler->_pIsBusy()) {
        Log::Error(FailureMessage);  // it would hand back the plain text
    } else {
        scrambler->encrypt(text, [work = *this](const std::string& scrambled) mutable {
            if (work.StorePart(scrambled)) work.EncryptNext();
        });
    }
    return false;
}

std::string FormDataEncryption::CurrentPart() const {
    const FormDataEntry& entry = _formData->at(_changeIndex);
    return _isKeyDone ? entry.value.value_or("") : entry.key;
}

bool FormDataEncryption::StorePart(const std::string& scrambled) {
    const bool isEmptyValue = _isKeyDone && CurrentPart().empty();
    if (scrambled.empty() && !isEmptyValue) {
        Log::Error(FailureMessage);
        return false;
    }
    if (_isKeyDone) {
        _formData->at(_changeIndex++).value = scrambled;
    } else {
        _formData->at(_changeIndex).key = scrambled;
    }
    _isKeyDone = !_isKeyDone;
    return true;
}
