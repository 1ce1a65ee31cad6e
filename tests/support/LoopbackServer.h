/// An HTTP server on a free port of this machine, which gives prepared answers and remembers what it was asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

/// Send a request to Url(path), then step frames until it is done: headless frames slow down for a transfer.
class LoopbackServer {
public:
    enum class Security { Plain, SelfSigned };

    struct Response {
        enum class Delivery {
            Whole,
            Stall,    // says nothing for as long as the server lives
            Unending  // sends the body without a length, then stalls
        };

        int status = 200;
        std::string body;
        engine::HttpFields headers;
        Delivery delivery = Delivery::Whole;
    };

    struct Request {
        std::string method;
        std::string target;  // the path with its query
        engine::HttpFields headers;
        std::string body;
    };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    /// Queues an answer for a path; the last one is repeated. A path without any gets 404.
    void Serve(const std::string& path, Response response);
    std::string Url(const std::string& path = "/") const;
    std::vector<Request> Requests() const;

private:
    struct Running;

    std::unique_ptr<Running> _running;
};
