/// The libcurl side of a request that is under way.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string_view>

namespace engine {

class HttpRequest;

class HttpTransfer {
public:
    /// Starts at once. Throws when the request cannot be sent.
    explicit HttpTransfer(HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Advances every transfer without waiting, and finishes the requests that have ended. Called once a frame.
    static void PollAll();

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }
    void SetContent();
    void SetCallbacks();
    void TakeHeaderLine(std::string_view line);
    void End(CURLcode result);

    HttpRequest& _request;
    std::shared_ptr<CURLM> _multi;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    char _errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{nullptr, curl_easy_cleanup};
};

}  // namespace engine
