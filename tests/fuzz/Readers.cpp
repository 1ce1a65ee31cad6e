// A fuzzing target for the readers of stored and downloaded text. An input's first letter chooses the reader.
// A reader may refuse its text or log about it; it may not crash, hang, leak or throw what it does not promise.
#include <cstdlib>

#include "core/json/JsonMapperLite.h"
#include "core/parsing/SimpleMathExpression.h"
#include "core/parsing/TextReader.h"
#include "core/reflection/DataPath.h"
#include "engine/assets/DataNode.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Url.h"
#include "progression/timers/TimedEventSystem.h"
#include "savedata/backends/SaveDataBuffer.h"
#include "savedata/scrambling/BasicEncryption.h"
#include "savedata/text/SimpleDataSerializer.h"
#include "services/downloads/CacheHeaders.h"

using namespace engine;
using namespace TavrinEngine;

namespace {

// Aborts instead of throwing, so that no catch clause below can swallow a broken promise, and it
// still checks in builds where assert is compiled out.
void Require(bool holds) {
    if (!holds) std::abort();
}

// The try covers the whole body, so a JsonException from the parsing or from the timers counts as
// a refusal. Any other exception leaves the function and ends the run as a failure.
void ReadJson(const std::string& text) try {
    JsonReader reader(text);
    const JsonPtr document = JsonMapperLite::ToObject(reader);
    if (!document) return;
    document->ToJson();
    TimedEventSystem timers = TimedEventSystem::FromJson(document);
    timers.Initialise();
    timers.ToJson();
} catch (const JsonException&) {
}

void ReadBuffer(const std::string& text) {
    SaveData::SaveDataBuffer buffer("fuzz", nullptr);
    // The argument is serialised before the buffer reads it back, so one buffer serves for both.
    // Only acceptance is required; the contents are not compared.
    if (buffer.Deserialize(text)) Require(buffer.Deserialize(buffer.Serialize()));
}

void Unscramble(const std::string& text) {
    constexpr char Alphabet[] = "abcdefghijklmnop";
    BasicEncryption::DecryptImmediateFast(text, Alphabet);
    // Here the input supplies its own key: its first 16 letters, or fewer when it is shorter.
    BasicEncryption::DecryptImmediateFast(text, text.substr(0, 16));
    // The input may hold bytes that are not valid UTF-8. The round trip below is therefore
    // compared with what the conversion made of them, not with the raw text.
    const std::string sound = ToUtf8(ToUtf16(text));
    const std::string scrambled = BasicEncryption::EncryptImmediateFast(sound, Alphabet);
    if (!scrambled.empty()) Require(BasicEncryption::DecryptImmediateFast(scrambled, Alphabet) == sound);
}

void ReadRecords(const std::string& text) {
    // Takes arguments of any number and type, so it fits each callback and leaves the parsing
    // alone under test.
    const auto ignore = [](auto&&...) {};
    SimpleDataSerializer("null").DeserializeRecords(text, ignore, ignore, ignore);
    SimpleDataSerializer(u';', u':', std::nullopt).DeserializePairs(text, nullptr, ignore);
    SimpleDataSerializer().DeserializeProperties({{"a", nullptr, ignore}, {"b", nullptr, ignore}}, text);
}

/// The first eight letters choose the reads.
void Tokenise(const std::string& text) {
    const std::string reads = text.substr(0, 8);
    // The cut is at the length of what was taken, so it never lies past the end: a text of three
    // letters gives three reads over an empty reader.
    IO::TextReader reader(ToUtf16(text.substr(reads.size())));
    std::u16string key, value;
    // Unsigned, because a negative char would give a negative remainder and fall through to the
    // default case.
    for (const unsigned char read : reads) {
        // The low three bits choose the read, and the bits worth 8 and 16 are its flags. The
        // letter 'j' is 106: 106 % 8 is 2 and 106 & 8 is set, so it reads a simple value with the
        // flag on.
        switch (read % 8) {
            case 0: reader.ReadWhitespace(read & 8); break;
            case 1: reader.ReadBracketedString(value); break;
            case 2: reader.ReadSimpleValue(read & 8, value); break;
            case 3: reader.ReadSimpleKeyValuePair(u'=', key, value); break;
            case 4: reader.ReadIdentifier(value); break;
            case 5: reader.ReadLineComment(value); break;
            case 6: reader.ReadBlockComment(value); break;
            default: reader.ReadChars(u';', read & 8, read & 16, &value);
        }
    }
    reader.ToString();
}

void Evaluate(const std::string& text) {
    for (const auto options : {SimpleMathParser::ALGEBRA, SimpleMathParser::PROGRAM}) {
        // Inside the loop, so that a text refused under the first options is still tried under the
        // second.
        try {
            SimpleMathExpression(text, options).EvaluateForX(2);
        } catch (const std::runtime_error&) {
        }
    }
}

void ReadPath(const std::string& text) {
    const DataPath path(text);
    DataPath::Combine(DataPath::GetParent(path), path._pFullPath());
}

void ReadDate(const std::string& text) {
    for (const auto& date : {TryParseDateTime(text), TryParseHttpDate(text)}) {
        // Whichever parser accepted the date, its printed form must be readable by
        // TryParseDateTime. That both dates are equal is not checked.
        if (date) Require(TryParseDateTime(ToText(*date)).has_value());
    }
    if (const auto binary = TryParseLong(text)) ToText(DateTime::FromBinary(*binary).ToUniversalTime(), "r");
}

void ReadScalars(const std::string& text) {
    if (const auto number = TryParseFloat(text)) ToText(*number);
    if (const auto number = TryParseDoubleAnyStyle(text)) ToText(TimeSpan::FromSeconds(*number));
    TryParseInt(text);
    TryParseULong(text);
    TryParseBool(text);
    UrlUnescape(text);
    // Must hold for any bytes, as the text is escaped first; the line above unescapes it raw,
    // where malformed escapes can occur.
    Require(UrlUnescape(UrlEscape(text)) == text);
}

void ReadHeaderFile(const std::string& text) {
    const auto headers = CacheHeaders::HeadersOf(CacheHeaders::WithoutLayout(text));
    for (const auto& header : headers) CacheHeaders::MaxAgeOf(header.second);
    // Whatever the first reading made of the text, writing those headers out and reading them
    // again must give the same headers.
    Require(CacheHeaders::HeadersOf(CacheHeaders::WithoutLayout(CacheHeaders::HeaderFileText(headers))) == headers);
}

void ReadDataFile(const std::string& text) try {
    const DataNode node = DataNode::Parse(text, "fuzz.json");
    if (node.IsNumber()) node.AsInt();
} catch (const DataError&) {
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    // Without this, data[0] would be read from an empty input and size - 1 would wrap round to a
    // huge length.
    if (size == 0) return 0;
    Log::SetConsole(false, false);
    // Copied with an explicit length, since the input has no terminating zero and may contain
    // zeros.
    const std::string text(data + 1, size - 1);
    // An input that starts with any other letter runs no reader and passes.
    switch (data[0]) {
        case 'j': ReadJson(text); break;
        case 'b': ReadBuffer(text); break;
        case 's': Unscramble(text); break;
        case 'r': ReadRecords(text); break;
        case 't': Tokenise(text); break;
        case 'e': Evaluate(text); break;
        case 'p': ReadPath(text); break;
        case 'd': ReadDate(text); break;
        case 'n': ReadScalars(text); break;
        case 'h': ReadHeaderFile(text); break;
        case 'f': ReadDataFile(text); break;
    }
    return 0;
}
