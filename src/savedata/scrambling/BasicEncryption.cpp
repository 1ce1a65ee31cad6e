#include "savedata/scrambling/BasicEncryption.h"

#include <charconv>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/Random.h"
#include "savedata/scrambling/ScramblerSettings.h"

using namespace engine;

namespace {

struct Statics {
    Ref<BasicEncryption> instance;
};

/// A conversion in passes, item by item, so that it can be run at once or a slice a frame.
class Conversion {
public:
    virtual ~Conversion() = default;

    std::string Finish() {
        while (RunSlice()) {
        }
        return _result;
    }

    /// True when it has paused: after the first item of each pass, and after every further CHARACTER_THRESHOLD.
    bool RunSlice() {
        while (_pass < PassCount) {
            if (_index >= static_cast<int>(Length())) {
                _previous = std::exchange(_text, {});
                _index = 0;
                if (++_pass == PassCount) _result = Result();
                continue;
            }
            const int index = _index++;
            if (!Step(index)) {
                Log::Error("[BasicEncryption] " + _failure);
                _pass = PassCount;
            } else if (index % BasicEncryption::CHARACTER_THRESHOLD == 0) {
                return true;
            }
        }
        return false;
    }

protected:
    static constexpr int PassCount = 4;

    Conversion(const NullableText& key, std::string failure)
        : _key(key.value_or(ScramblerSettings::Current().keyDefault)), _failure(std::move(failure)) {
        if (_key.size() == BasicEncryption::bases.size()) return;
        Log::Error("[BasicEncryption] The alphabet must have 16 characters");
        _pass = PassCount;
    }

    virtual size_t Length() const { return _previous.size(); }
    /// Adds to _text; false for input that cannot be converted.
    virtual bool Step(int index) = 0;
    virtual std::string Result() const { return _previous; }

    void AddReversed(int index) { _text += _previous[_previous.size() - 1 - index]; }

    const std::string _key;
    int _pass = 0;
    std::string _previous;  // what the pass before has made
    std::string _text;

private:
    std::string _failure;
    std::string _result;
    int _index = 0;
};

class Scrambling : public Conversion {
public:
    Scrambling(std::string_view input, const NullableText& key)
        : Conversion(key, "Can not encrypt: the text is too long for its characters"), _units(ToUtf16(input)) {}

private:
    enum Pass { Codes, Filler, Reversal, Substitution };

    size_t Length() const override { return _pass == Codes ? _units.size() : _previous.size(); }

    bool Step(int index) override {
        if (_pass == Codes) {
            const NullableText digits = BasicEncryption::GetEncryptedHexString(_units, index);
            _text += digits.value_or("");
            return digits.has_value();
        }
        if (_pass == Filler) {
            if (index % 3 == 2) _text += BasicEncryption::bases[Random::Range(0, 16)];
            _text += _previous[index];
        }
        if (_pass == Reversal) AddReversed(index);
        if (_pass == Substitution) _text += _key[BasicEncryption::bases.find(_previous[index])];
        return true;
    }

    std::u16string _units;
};

class Unscrambling : public Conversion {
public:
    Unscrambling(std::string input, const NullableText& key)
        : Conversion(key, "Can not decrypt: the text was not scrambled with this alphabet") {
        _previous = std::move(input);
    }

private:
    enum Pass { Substitution, Reversal, Filler, Codes };

    std::string Result() const override { return ToUtf8(_units); }

    bool Step(int index) override {
        const int length = static_cast<int>(_previous.size());
        if (_pass == Substitution) {
            const size_t digit = _key.find(_previous[index]);
            if (digit == _key.npos) return false;
            _text += BasicEncryption::bases[digit];
        }
        if (_pass == Reversal) AddReversed(index);
        if (_pass == Filler) {
            if (index % 4 != 2) _text += _previous[index];
            return length % 4 != 3;  // no text ends in a filler digit
        }
        if (_pass == Codes && index % 4 == 0) {
            const std::optional<char16_t> unit = BasicEncryption::GetDecryptedHexString2(_previous, length, index);
            if (!unit || length % 4 != 0) return false;
            _units += *unit;
        }
        return true;
    }

    std::u16string _units;
};

}  // namespace

Ref<BasicEncryption> BasicEncryption::Instance() {
    Ref<BasicEncryption>& instance = Global<Statics>().instance;
    if (!instance) {
        instance = SceneObject::Create("BasicEncryption")->AddComponent<BasicEncryption>();
        instance->Owner()->KeepAcrossScenes();
    }
    return instance;
}

bool BasicEncryption::IsEncryptionKeyValid(std::string_view key) {
    return key.size() == bases.size() && std::ranges::all_of(key, [&](char letter) {
               return letter >= 'a' && letter <= 'z' && key.find(letter) == key.rfind(letter);
           });
}

std::string BasicEncryption::EncryptImmediateFast(std::string_view input, const NullableText& keyOverride) {
    return Scrambling(input, keyOverride).Finish();
}

std::string BasicEncryption::DecryptImmediateFast(std::string_view input, const NullableText& keyOverride) {
    return Unscrambling(std::string(input), keyOverride).Finish();
}

Routine BasicEncryption::Encrypt(std::string input) {
    Scrambling conversion(input, std::nullopt);
    while (conversion.RunSlice()) co_await Seconds(0);
    Instance()->encrpytionComplete(conversion.Finish());
}

Routine BasicEncryption::Decrypt(std::string input) {
    // Unlike the immediate form, this one passes over foreign characters.
    std::erase_if(input, [&key = ScramblerSettings::Current().keyDefault](char c) { return key.find(c) == key.npos; });
    Unscrambling conversion(input, std::nullopt);
    while (conversion.RunSlice()) co_await Seconds(0);
    Instance()->decrpytionComplete(conversion.Finish());
}

void BasicEncryption::encrypt(const std::string& input, ReturnFunction onComplete) {
    Run("[BasicEncryption] Can not encrypt because busy!", input, onComplete, returnOnEncryptionComplete,
        Encrypt(input));
}

void BasicEncryption::decrypt(const std::string& input, ReturnFunction onComplete) {
    Run("[BasicEncryption] Can not decrypt because busy!", input, onComplete, returnOnDecryptionComplete,
        Decrypt(input));
}

void BasicEncryption::Run(const char* busyMessage, const std::string& input, ReturnFunction onComplete,
                          ReturnFunction& completion, Routine routine) {
    if (_isBusy) {
        Log::Error(busyMessage);
        if (onComplete) onComplete(input);
        return;
    }
    _isBusy = true;
    completion = [this, onComplete](const std::string& result) {
        _isBusy = false;
        if (onComplete) onComplete(result);
    };
    StartRoutine(std::move(routine));
}

// A completion is taken out before it runs, because it may start the next routine.
void BasicEncryption::encrpytionComplete(const std::string& returnString) {
    if (const ReturnFunction completion = std::exchange(returnOnEncryptionComplete, nullptr)) completion(returnString);
}

void BasicEncryption::decrpytionComplete(const std::string& returnString) {
    if (const ReturnFunction completion = std::exchange(returnOnDecryptionComplete, nullptr)) completion(returnString);
}

NullableText BasicEncryption::GetEncryptedHexString(std::u16string_view input, int idx) {
    const int code = input.at(input.size() - 1 - idx) + idx + ScramblerSettings::Current().codeOffset;
    return code <= 0xFFFF ? NullableText(fmt::format("{:04X}", code)) : std::nullopt;
}

std::optional<char16_t> BasicEncryption::GetDecryptedHexString(std::string_view input, int idx) {
    uint16_t code = 0;
    const char* end = input.data() + input.size();
    if (input.size() != 4 || std::from_chars(input.data(), end, code, 16).ptr != end) return std::nullopt;
    const int unit = code - idx / 4 - ScramblerSettings::Current().codeOffset;
    return unit >= 0 ? std::optional<char16_t>(unit) : std::nullopt;
}

std::optional<char16_t> BasicEncryption::GetDecryptedHexString2(std::string_view buffer, int charCount, int idx) {
    const int start = charCount - idx - 4;
    if (start < 0 || start > std::ssize(buffer)) return std::nullopt;
    return GetDecryptedHexString(buffer.substr(start, 4), start);
}
