/// A reversible text scrambler. It hides a text from a casual reader, and is no place for secrets.
#pragma once

#include "engine/scene/Component.h"
#include "savedata/text/NullableText.h"

/// Each 16-bit unit, offset by its position, becomes four hexadecimal digits; these are mixed with random ones,
/// reversed, and spelt in an alphabet of 16 letters. Input that cannot be converted logs an error and gives "".
class BasicEncryption : public engine::Component {
public:
    using ReturnFunction = std::function<void(const std::string&)>;

    /// The items that a routine handles in one frame.
    static constexpr int CHARACTER_THRESHOLD = 200;
    static constexpr std::string_view bases = "0123456789ABCDEF";

    /// Made on first use, and kept across scenes.
    static engine::Ref<BasicEncryption> Instance();
    static bool IsEncryptionKeyValid(std::string_view key);

    /// No key means the alphabet of ScramblerSettings.
    static std::string EncryptImmediateFast(std::string_view input, const NullableText& keyOverride = std::nullopt);
    static std::string DecryptImmediateFast(std::string_view input, const NullableText& keyOverride = std::nullopt);
    std::string encryptImmediate(std::string_view input) const { return EncryptImmediateFast(input); }

    /// These take several frames, one at a time. When busy they log an error and hand the input back unchanged.
    void encrypt(const std::string& input, ReturnFunction onComplete);
    void decrypt(const std::string& input, ReturnFunction onComplete);
    bool _pIsBusy() const { return _isBusy; }

    /// The routines, which end in the completions of Instance.
    static engine::Routine Encrypt(std::string input);
    static engine::Routine Decrypt(std::string input);
    void encrpytionComplete(const std::string& returnString);
    void decrpytionComplete(const std::string& returnString);

    /// The digits for the unit that is idx from the end; none when they would be more than four.
    static NullableText GetEncryptedHexString(std::u16string_view input, int idx);
    /// The unit of the four digits that stand at idx; none when they spell no unit.
    static std::optional<char16_t> GetDecryptedHexString(std::string_view input, int idx);
    /// The same for the group that ends idx before charCount.
    static std::optional<char16_t> GetDecryptedHexString2(std::string_view buffer, int charCount, int idx);

private:
    void Run(const char* busyMessage, const std::string& input, ReturnFunction onComplete, ReturnFunction& completion,
             engine::Routine routine);

    ReturnFunction returnOnEncryptionComplete;
    ReturnFunction returnOnDecryptionComplete;
    bool _isBusy = false;
};
