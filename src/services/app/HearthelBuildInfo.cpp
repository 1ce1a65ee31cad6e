/*
 * Parses KEY=VALUE text into a shared record and answers lookups from it. The typed reads go
 * through GetVar, which loads the resource at first use, so no caller has to initialise anything.
 * A missing resource counts as an empty text: the defaults apply and loading is not tried again.
 * Width and height are kept beside the record's values once read.
 */
#include "services/app/HearthelBuildInfo.h"

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/platform/Display.h"

using namespace engine;

namespace {

struct Record {
    // Empty means not loaded, which differs from a loaded text of no characters.
    std::optional<std::string> data;
    std::map<std::string, std::string> values;
    // -1 marks a size that has not been read yet.
    int _width = -1;
    int _height = -1;
};

int ReadSize(int& size, const char* key, int (*screenSize)()) {
    // The result is kept, so a later change of the screen size is not seen. A text that is no
    // number gives 0, which is kept too.
    if (size == -1) size = TryParseInt(HearthelBuildInfo::GetVar(key, ToText(screenSize()))).value_or(0);
    return size;
}

}  // namespace

void HearthelBuildInfo::Initialize() {
    if (Global<Record>().data) return;
    const Ref<TextAsset> asset = Resources::Load<TextAsset>("BuildInfo");
    Initialize(asset ? asset->Text() : "");
}

void HearthelBuildInfo::Initialize(const std::string& text) {
    Record& record = Global<Record>();
    record.data = text;
    record.values.clear();
    // Windows line ends are converted first, or each value would keep a trailing carriage return.
    for (const std::string& line : Split(Replace(text, "\r\n", "\n"), '\n')) {
        const std::vector<std::string> pieces = Split(line, '=');
        // Unlike assignment by key, emplace leaves an existing entry alone: "A=1" followed by
        // "A=2" keeps 1. "A=b=c" gives "b", and a line without '=' gives an empty value.
        record.values.emplace(pieces[0], pieces.size() > 1 ? pieces[1] : "");
    }
}

std::optional<std::string> HearthelBuildInfo::GetData() { return Global<Record>().data; }

std::string HearthelBuildInfo::GetVar(const std::string& key, const std::string& defaultValue) {
    Initialize();
    const auto& values = Global<Record>().values;
    const auto found = values.find(key);
    return found == values.end() || found->second.empty() ? defaultValue : found->second;
}

std::string HearthelBuildInfo::GetDefine(const std::string& partialKey, const std::string& defaultValue) {
    // Defines are separated by single spaces, so a define cannot itself contain one.
    for (const std::string& define : Split(_pDefines(), ' ')) {
        // A prefix, not anywhere within: the rest is cut at the key's length, which only a prefix makes sense of.
        if (define.starts_with(partialKey)) return define.substr(partialKey.size());
    }
    return defaultValue;
}

int HearthelBuildInfo::_pWidth() { return ReadSize(Global<Record>()._width, "WIDTH", Display::Width); }
int HearthelBuildInfo::_pHeight() { return ReadSize(Global<Record>()._height, "HEIGHT", Display::Height); }
bool HearthelBuildInfo::_pSplitApk() { return TryParseBool(GetVar("SPLIT_APK", "false")).value_or(false); }
// Case does not matter, so "AAB" counts too. Since this and _pWantBitcode compare the same entry,
// at most one of them is true.
bool HearthelBuildInfo::_pWantAab() { return ToLower(_pExportFormat()) == "aab"; }
bool HearthelBuildInfo::_pWantBitcode() { return ToLower(_pExportFormat()) == "bitcode"; }

std::vector<std::string> HearthelBuildInfo::_pLanguages() {
    const std::string languages = GetVar("LANGS");
    // No entry gives an empty list, which is what GetLanguages tests for before it puts in the
    // default.
    return languages.empty() ? std::vector<std::string>() : Split(languages, '|');
}

std::vector<std::string> HearthelBuildInfo::GetLanguages(const std::string& defaultLanguage) {
    std::vector<std::string> languages = _pLanguages();
    if (languages.empty()) languages.push_back(defaultLanguage);
    return languages;
}
