#include "services/downloads/WebRequestQueue.h"

namespace TavrinEngine {

WebRequestQueue::WebRequestQueue(std::string name)
    : _actionQueue(std::move(name)),
      _isPausedRequests([this](bool isPaused) { _isPaused = isPaused; }, [this] { return _isPaused; }, false) {}

int WebRequestQueue::AddRequest(Request request, EActionStart start, const std::string& groupId) {
    const auto completeWithRequest = [&request, queue = engine::Ref(&_actionQueue)](int id) {
        // Once only: the request may be sent again, and may outlive the queue.
        request->_pOnResult([id, waiting = std::make_shared<engine::Ref<ActionQueue>>(queue)] {
            if (const auto queue = std::exchange(*waiting, nullptr)) queue->OnActionComplete(id);
        });
    };
    return _actionQueue.AddAction([request] { request->Send(); }, completeWithRequest, true, request->ToString(),
                                  groupId, start);
}

void WebRequestQueue::CancelRequests(const std::string& groupId) {
    groupId.empty() ? _actionQueue.Reset() : _actionQueue.CancelActions(groupId);
}

void WebRequestQueue::PauseRequests(bool wantPaused, BooleanStateRequests::Source requester) {
    _isPausedRequests.RequestState(wantPaused, requester, 0, true);
}

void WebRequestQueue::Update() {
    if (!_isPaused) _actionQueue.DoActions([this] { return _canStartNextRequest(); });
}

}  // namespace TavrinEngine
