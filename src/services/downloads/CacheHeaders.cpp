/*
 * Writes response headers as quoted name and value pairs, and reads them back. HeaderFileText()
 * adds line ends, tabs and braces for the eye, WithoutLayout() takes them out, and HeadersOf()
 * finds the pairs by the quotes alone.
 */
#include "services/downloads/CacheHeaders.h"

#include <fmt/core.h>

#include "engine/base/Text.h"
#include "services/downloads/DownloadRequest.h"

using namespace engine;

namespace CacheHeaders {
namespace {

constexpr std::string_view NEW_LINE = DownloadRequest::NEW_LINE;
constexpr char QUOTE = DownloadRequest::QUOTE, TAB = DownloadRequest::TAB;

/// The reader splits at every quote, so the texts must hold none.
std::string Quoted(std::string text) {
    std::erase(text, QUOTE);
    return QUOTE + text + QUOTE;
}

}  // namespace

std::string HeaderFileText(const NamedList<std::string>& headers) {
    std::string text = "{";
    for (const auto& [name, value] : headers)
        text += fmt::format("{}{}{}:{},", NEW_LINE, TAB, Quoted(name), Quoted(value));
    text.pop_back();
    return fmt::format("{}{}}}", text, NEW_LINE);
}

std::string WithoutLayout(const std::string& fileText) {
    std::string text = Replace(fileText, NEW_LINE, "");
    std::erase_if(text, [](char c) { return c == TAB || c == '{' || c == '}'; });
    return text;
}

NamedList<std::string> HeadersOf(const std::string& text) {
    NamedList<std::string> headers;
    const std::vector<std::string> pieces = Split(text, QUOTE);  // the odd ones lie between quotes
    // Splitting "A":"1","B":"2" gives nine pieces, with A at 1, its value at 3, B at 5 and its
    // value at 7, so names are four apart.
    for (size_t name = 1; name + 3 < pieces.size(); name += 4) headers.emplace_back(pieces[name], pieces[name + 2]);
    return headers;
}

// The last directive that matters decides: "max-age=60, no-store" gives -1. An age of 0, or one
// that is not a number, also ends as -1.
int MaxAgeOf(const std::string& cacheControl) {
    int seconds = -1;
    for (const std::string& part : Split(cacheControl, ',')) {
        if (Contains(part, DownloadRequest::MAX_AGE_KEY)) {
            const std::vector<std::string> pieces = Split(part, '=');
            if (pieces.size() == 2) seconds = TryParseInt(pieces[1]).value_or(0);
        } else if (Contains(part, "no-cache") || Contains(part, "no-store")) {
            seconds = -1;
        }
    }
    return seconds == 0 ? -1 : seconds;
}

}  // namespace CacheHeaders
