#include "services/downloads/GlobalDownloadQueue.h"

#include "engine/reflection/Type.h"

using namespace engine;

void GlobalDownloadQueue::Describe(Type<GlobalDownloadQueue>& type) {
    type.Base<TavrinMonoSingleton<GlobalDownloadQueue>>().Field("_maxConcurrentDownloads",
                                                                &GlobalDownloadQueue::_maxConcurrentDownloads);
}

int GlobalDownloadQueue::Download(Request request, const std::string& groupId) {
    return _downloadQueue ? _downloadQueue->SendRequest(request, groupId) : -1;
}

int GlobalDownloadQueue::DownloadNext(Request request, const std::string& groupId) {
    return _downloadQueue ? _downloadQueue->SendRequestNext(request, groupId) : -1;
}

int GlobalDownloadQueue::DownloadNow(Request request, const std::string& groupId) {
    return _downloadQueue ? _downloadQueue->SendRequestNow(request, groupId) : -1;
}

void GlobalDownloadQueue::CancelDownload(int id) {
    if (_downloadQueue) _downloadQueue->CancelRequest(id);
}

void GlobalDownloadQueue::CancelDownloads(const std::string& groupId) {
    if (_downloadQueue) _downloadQueue->CancelRequests(groupId);
}

void GlobalDownloadQueue::PauseDownloads(bool wantPaused, BooleanStateRequests::Source requester) {
    if (_downloadQueue) _downloadQueue->PauseRequests(wantPaused, requester);
}

bool GlobalDownloadQueue::IsAllDownloadsEnded(const std::string& groupId) const {
    return !_downloadQueue || _downloadQueue->IsAllResponsesReceived(groupId);
}

void GlobalDownloadQueue::OnInitialise() {
    _downloadQueue = std::make_unique<TavrinEngine::WebRequestQueue>("GlobalDownloadQueue");
    _downloadQueue->_pOnRequestSent().Add([this](int id) { _pOnDownloadStarted(id); });
    _downloadQueue->_pOnResponseReceived().Add([this](int id) { _pOnDownloadEnded(id); });
    _downloadQueue->_pOnAllResponsesReceived().Add([this] { _pOnAllDownloadsEnded(); });
    _downloadQueue->SetMaxConcurrentDownloads(_maxConcurrentDownloads);
}

bool GlobalDownloadQueue::OnResolveSingletonConflict(Ref<GlobalDownloadQueue> newInstance) {
    _maxConcurrentDownloads = newInstance->_maxConcurrentDownloads;
    Destroy(newInstance->Owner());
    return true;
}

void GlobalDownloadQueue::OnFrame() {
    if (_downloadQueue) _downloadQueue->Update();
}
