/// Composes a URL part by part, in the order scheme, authority, path, query.
#pragma once

#include <initializer_list>
#include <string>

namespace TavrinEngine {

/// A call out of order throws, and appends nothing.
class UrlBuilder {
public:
    enum class EPart { NULL_PART, SCHEME, AUTH, PATH, QUERY };

    UrlBuilder() = default;
    explicit UrlBuilder(const std::string& url) { SetUrl(url); }

    static std::string UrlEncode(const std::string& text);

    void SetUrl(const std::string& url);
    void Reset() { *this = {}; }
    UrlBuilder& AppendScheme(const std::string& scheme);
    /// A negative port is left out.
    UrlBuilder& AppendAuthority(const std::string& host, const std::string& user = {}, int port = -1);
    UrlBuilder& AppendPath(const std::string& path);
    UrlBuilder& AppendQuery(const std::string& key, const std::string& value, bool doUrlEncode = true);
    const std::string& ToString() const { return _sb; }

private:
    UrlBuilder& Append(EPart part, const std::string& text, std::initializer_list<EPart> mayFollow);

    std::string _sb;
    EPart _lastPart = EPart::NULL_PART;
};

}  // namespace TavrinEngine
