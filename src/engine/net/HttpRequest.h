/// One HTTP transfer or local-file read, which advances with the frames and never blocks one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Names and values, in order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Make it, Send it, and look at IsDone each frame. Destroying it cancels it.
/// It takes http and https URLs, "file://" + a path, and "jar:file://" + Folders::Package() + "!/assets/" + a name.
/// Redirects stay on http(s) and certificates are verified. Unless Options::internet is set, only loopback answers.
class HttpRequest {
public:
    static std::unique_ptr<HttpRequest> Get(std::string url);
    static std::unique_ptr<HttpRequest> Post(std::string url, std::string body, std::string contentType);
    /// A POST of URL-encoded fields.
    static std::unique_ptr<HttpRequest> PostForm(std::string url, const HttpFields& fields);
    ~HttpRequest();

    /// Replaces a header of that name. A line break in either text makes the request fail when it is sent.
    void SetHeader(std::string name, std::string value);
    /// The limit for the whole transfer, in seconds of wall time; 0, the default, for none.
    void SetTimeout(float seconds) { _timeout = seconds; }
    /// Does nothing the second time.
    void Send();
    /// Ends it with the error "Request aborted", unless it is done.
    void Abort();

    bool IsDone() const { return _isDone; }
    /// None while all is well. A status of 400 or above is an error.
    const std::optional<std::string>& Error() const { return _error; }
    /// 0 to 1. It rises with the bytes sent and received, also when the length is unknown.
    float Progress() const { return _progress; }
    /// 0 without an answer; 200 for a file that was read.
    int ResponseCode() const { return _responseCode; }
    /// Those of the last response only, spelt as the server sent them.
    const HttpFields& ResponseHeaders() const { return _responseHeaders; }
    /// The first header of that name, in any case.
    std::optional<std::string> ResponseHeader(std::string_view name) const;
    /// The bytes received.
    const std::string& Body() const { return _body; }

private:
    friend class HttpTransfer;

    HttpRequest(std::string method, std::string url);
    void ReadFile(const std::string& path);
    void Finish(std::optional<std::string> error);

    std::string _method;
    std::string _url;
    std::string _requestBody;
    HttpFields _requestHeaders;
    float _timeout = 0;

    std::unique_ptr<class HttpTransfer> _transfer;
    bool _isDone = false;
    std::optional<std::string> _error;
    float _progress = 0;
    int _responseCode = 0;
    HttpFields _responseHeaders;
    std::string _body;
};

}  // namespace engine
