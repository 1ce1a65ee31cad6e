#include "engine/net/HttpRequest.h"

#include <fstream>

#include "engine/base/Url.h"
#include "engine/net/HttpTransfer.h"

namespace engine {
namespace {

auto IsNamed(std::string_view name) {
    return [name](const auto& field) { return curl_strequal(field.first.c_str(), std::string(name).c_str()) != 0; };
}

/// None for a remote URL. The package is a plain folder here, so its "!" mark is only dropped.
std::optional<std::string> LocalPath(std::string url) {
    constexpr std::string_view packageScheme = "jar:";
    constexpr std::string_view fileScheme = "file://";
    if (url.starts_with(packageScheme)) {
        url.erase(0, packageScheme.size());
        if (const size_t mark = url.find("!/"); mark != url.npos) url.erase(mark, 1);
    }
    if (!url.starts_with(fileScheme)) return std::nullopt;
    return url.substr(fileScheme.size());
}

}  // namespace

HttpRequest::HttpRequest(std::string method, std::string url) : _method(std::move(method)), _url(std::move(url)) {}

HttpRequest::~HttpRequest() { _transfer.reset(); }

std::unique_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    return std::unique_ptr<HttpRequest>(new HttpRequest("GET", std::move(url)));
}

std::unique_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    std::unique_ptr<HttpRequest> request(new HttpRequest("POST", std::move(url)));
    request->_requestBody = std::move(body);
    request->SetHeader("Content-Type", std::move(contentType));
    return request;
}

std::unique_ptr<HttpRequest> HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEscape(name), UrlEscape(value));
    }
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

void HttpRequest::SetHeader(std::string name, std::string value) {
    std::erase_if(_requestHeaders, IsNamed(name));
    _requestHeaders.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::Send() {
    if (_transfer || _isDone) return;
    if (const auto path = LocalPath(_url)) return ReadFile(*path);
    try {
        _transfer = std::make_unique<HttpTransfer>(*this);
    } catch (const std::runtime_error& error) {
        Finish(error.what());
    }
}

void HttpRequest::Abort() {
    if (!_isDone) Finish("Request aborted");
}

std::optional<std::string> HttpRequest::ResponseHeader(std::string_view name) const {
    const auto header = std::ranges::find_if(_responseHeaders, IsNamed(name));
    return header == _responseHeaders.end() ? std::nullopt : std::optional(header->second);
}

void HttpRequest::ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error) _body.resize(size);
    if (error || !std::ifstream(path, std::ios::binary).read(_body.data(), std::ssize(_body))) {
        _body.clear();
        return Finish("Cannot read the file " + path);
    }
    _responseCode = 200;
    Finish(std::nullopt);
}

void HttpRequest::Finish(std::optional<std::string> error) {
    _transfer.reset();
    _isDone = true;
    _progress = 1;
    _error = std::move(error);
}

}  // namespace engine
