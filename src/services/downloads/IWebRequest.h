/// What a web request queue drives.
#pragma once

#include <functional>
#include <string>

class IWebRequest {
public:
    virtual ~IWebRequest() = default;

    virtual void Send() = 0;
    /// Adds a callback for the end of the request, whether it succeeded or failed.
    virtual void _pOnResult(std::function<void()> callback) = 0;
    virtual void RemoveOnResult(const std::function<void()>& callback) = 0;
    virtual std::string ToString() const = 0;
};
