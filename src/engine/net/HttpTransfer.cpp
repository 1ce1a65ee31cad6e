/*
 * Runs HTTP requests on one shared curl multi handle, so that they advance frame by frame.
 * Building a transfer fills an easy handle from its HttpRequest and adds it to the multi handle;
 * PollAll, hooked to the Dispatch phase, then drives them all. Meanwhile curl's callbacks write
 * body, headers and progress straight into the request, which must therefore outlive its transfer.
 * Once curl reports an end, End stores status and error and calls the request's Finish.
 */
#include "engine/net/HttpTransfer.h"

#include <arpa/inet.h>

#include "engine/base/Options.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

constexpr long MaxRedirects = 10;
constexpr int SimulatedFrameWaitMilliseconds = 10;
constexpr size_t MaxBodyBytes = 256 << 20;
/// When the length is unknown, progress reads a half after this many bytes.
constexpr double NominalBytes = 256 << 10;

struct HttpClient {
    HttpClient() { Frame::On(FramePhase::Dispatch).Add(&HttpTransfer::PollAll); }

    // Each transfer shares ownership, so the multi handle lasts until the last of them has removed
    // itself.
    std::shared_ptr<CURLM> multi{curl_multi_init(), curl_multi_cleanup};
};

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::string host = text;
    curl_free(text);
    in_addr address = {};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first));
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest& request) : _request(request), _multi(Global<HttpClient>().multi) {
    const bool isLoopback = IsLoopback(request._url);
    if (!isLoopback && !CurrentOptions().internet) throw std::runtime_error("Cannot connect: there is no network");

    _easy.reset(curl_easy_init());
    Set(CURLOPT_URL, request._url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    // curl reads these options as long, hence the L suffixes and lround: 2.5 seconds become 2500.
    Set(CURLOPT_TIMEOUT_MS, std::lround(request._timeout * 1000));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // cancelling does not wait for a name look-up
    Set(CURLOPT_ERRORBUFFER, _errorText);
    // PollAll gets from a finished easy handle back to its transfer through this pointer.
    Set(CURLOPT_PRIVATE, this);
    if (isLoopback) Set(CURLOPT_PROXY, "");
    SetContent();
    SetCallbacks();
    if (const CURLMcode result = curl_multi_add_handle(_multi.get(), _easy.get())) {
        throw std::runtime_error(curl_multi_strerror(result));
    }
}

// curl wants the handle removed before it is cleaned up, which happens when _easy is destroyed
// after this body.
HttpTransfer::~HttpTransfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

void HttpTransfer::SetContent() {
    if (_request._method == "POST") {
        // curl does not copy the body, so it must stay unchanged in the request; the explicit size
        // lets it hold zero bytes.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request._requestBody.size()));
        Set(CURLOPT_POSTFIELDS, _request._requestBody.data());
    }
    for (const auto& [name, value] : _request._requestHeaders) {
        // "Name:" with nothing after it would make curl leave the header out.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;  // curl's form for no value
        if (line.find_first_of("\r\n") != line.npos) throw std::runtime_error("A request header holds a line break");
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
}

void HttpTransfer::SetCallbacks() {
    Set(CURLOPT_WRITEDATA, this);
    // The plus turns the lambda into the plain function pointer that a C variadic call needs.
    Set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* self) -> size_t {
            std::string& body = static_cast<HttpTransfer*>(self)->_request._body;
            // Returning fewer bytes than were given makes curl end the transfer with a write
            // error.
            if (body.size() + count > MaxBodyBytes) return 0;
            body.append(bytes, count);
            return count;
        });

    Set(CURLOPT_HEADERDATA, this);
    Set(
        CURLOPT_HEADERFUNCTION, +[](char* bytes, size_t, size_t count, void* self) {
            static_cast<HttpTransfer*>(self)->TakeHeaderLine({bytes, count});
            return count;
        });

    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFODATA, this);
    Set(
        CURLOPT_XFERINFOFUNCTION,
        +[](void* self, curl_off_t toGet, curl_off_t got, curl_off_t toSend, curl_off_t sent) {
            const auto moved = static_cast<double>(got + sent);
            // With no known length, 262144 bytes give 262144 / 524288 = 0.5 and three times as
            // many give 0.75, so it nears 1 without reaching it.
            const double total = toGet > 0 ? static_cast<double>(toGet + toSend) : moved + NominalBytes;
            float& progress = static_cast<HttpTransfer*>(self)->_request._progress;
            progress = static_cast<float>(std::min(moved / total, 1.0));
            return 0;
        });
}

void HttpTransfer::TakeHeaderLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        _request._responseHeaders.clear();  // those were a redirect's
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        // Only the first colon splits, so a value may hold more; the blank line that ends the
        // headers has none and is passed over.
        _request._responseHeaders.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    }
}

void HttpTransfer::PollAll() {
    CURLM* multi = Global<HttpClient>().multi.get();
    int count = 0;
    curl_multi_perform(multi, &count);
    // Simulated time would outrun any server, and every transfer would seem to stall.
    if (count > 0 && CurrentOptions().simulatedClock) {
        curl_multi_poll(multi, nullptr, 0, SimulatedFrameWaitMilliseconds, nullptr);
    }
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is read before End runs, because removing the handle invalidates the message.
        transfer->End(message->data.result);
    }
}

/// Destroys this transfer.
void HttpTransfer::End(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _request._responseCode = static_cast<int>(status);
    std::optional<std::string> error;
    if (result != CURLE_OK) {
        error = _errorText[0] ? _errorText : curl_easy_strerror(result);
    } else if (status >= 400) {
        error = fmt::format("HTTP status {}", status);
    }
    // This comes last, since the transfer no longer exists afterwards.
    _request.Finish(std::move(error));
}

}  // namespace engine
