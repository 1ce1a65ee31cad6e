#include "services/downloads/UrlBuilder.h"

#include "engine/base/Url.h"

namespace TavrinEngine {

using enum UrlBuilder::EPart;

std::string UrlBuilder::UrlEncode(const std::string& text) { return engine::UrlEscape(text); }

void UrlBuilder::SetUrl(const std::string& url) {
    Reset();
    _sb = url;
    const size_t slash = url.rfind('/');
    if (url.find('?') != url.npos) {
        _lastPart = QUERY;
    } else if (slash == url.npos) {
        _lastPart = url.find(':') != url.npos ? SCHEME : NULL_PART;
    } else if (slash >= 2) {
        _lastPart = url[slash - 1] == '/' ? AUTH : PATH;
    } else {
        throw std::invalid_argument("Invalid slash placement: " + std::to_string(slash));
    }
}

UrlBuilder& UrlBuilder::AppendScheme(const std::string& scheme) { return Append(SCHEME, scheme + ":", {NULL_PART}); }

UrlBuilder& UrlBuilder::AppendAuthority(const std::string& host, const std::string& user, int port) {
    return Append(AUTH, "//" + (user.empty() ? "" : user + "@") + host + (port < 0 ? "" : ":" + std::to_string(port)),
                  {SCHEME});
}

UrlBuilder& UrlBuilder::AppendPath(const std::string& path) {
    return Append(PATH, path.starts_with('/') ? path : "/" + path, {SCHEME, AUTH, PATH});
}

UrlBuilder& UrlBuilder::AppendQuery(const std::string& key, const std::string& value, bool doUrlEncode) {
    const std::string pair = doUrlEncode ? UrlEncode(key) + "=" + UrlEncode(value) : key + "=" + value;
    return Append(QUERY, (_lastPart == QUERY ? "&" : "?") + pair, {PATH, QUERY});
}

UrlBuilder& UrlBuilder::Append(EPart part, const std::string& text, std::initializer_list<EPart> mayFollow) {
    if (std::ranges::count(mayFollow, _lastPart) == 0) {
        constexpr const char* names[] = {"NULL", "SCHEME", "AUTH", "PATH", "QUERY"};
        throw std::logic_error(std::string("Invalid call. _lastPart = ") + names[static_cast<int>(_lastPart)]);
    }
    _sb += text;
    _lastPart = part;
    return *this;
}

}  // namespace TavrinEngine
