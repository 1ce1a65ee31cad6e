/// Runs web requests in order, a limited number at a time, unless somebody holds it paused.
#pragma once

#include "flow/BooleanStateRequests.h"
#include "services/downloads/ActionQueue.h"
#include "services/downloads/IWebRequest.h"

namespace TavrinEngine {

/// Cancelling does not stop a request that is running; its end is ignored.
class WebRequestQueue {
public:
    using Request = std::shared_ptr<IWebRequest>;
    using EActionStart = ActionQueue::EActionStart;

    explicit WebRequestQueue(std::string name);

    /// Gives the request's action id.
    int AddRequest(Request request, EActionStart start, const std::string& groupId = {});
    int SendRequest(Request request, const std::string& groupId = {}) {
        return AddRequest(request, EActionStart::LAST, groupId);
    }
    int SendRequestNext(Request request, const std::string& groupId = {}) {
        return AddRequest(request, EActionStart::NEXT, groupId);
    }
    int SendRequestNow(Request request, const std::string& groupId = {}) {
        return AddRequest(request, EActionStart::NOW, groupId);
    }
    /// Negative for no limit.
    void SetMaxConcurrentDownloads(int maxConcurrent) { _maxConcurrent = maxConcurrent; }
    void CancelRequest(int downloadId) { _actionQueue.CancelAction(downloadId); }
    /// Without a group it empties the whole queue.
    void CancelRequests(const std::string& groupId);
    bool IsAllResponsesReceived(const std::string& groupId = {}) const {
        return _actionQueue.IsAllActionsEnded(groupId);
    }
    void PauseRequests(bool wantPaused, BooleanStateRequests::Source requester);
    void Update();

    engine::Event<int>& _pOnRequestSent() { return _actionQueue._pOnActionStarted; }
    engine::Event<int>& _pOnResponseReceived() { return _actionQueue._pOnActionEnded; }
    engine::Event<>& _pOnAllResponsesReceived() { return _actionQueue._pOnAllActionsEnded; }

private:
    bool _canStartNextRequest() const { return _maxConcurrent < 0 || _actionQueue._pActiveCount() < _maxConcurrent; }

    ActionQueue _actionQueue;
    int _maxConcurrent = 1;
    bool _isPaused = false;
    BooleanStateRequests _isPausedRequests;
};

}  // namespace TavrinEngine
