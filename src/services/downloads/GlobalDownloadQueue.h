/// The application's one queue of downloads.
#pragma once

#include "core/singletons/TavrinMonoSingleton.h"
#include "services/downloads/DownloadRequest.h"
#include "services/downloads/WebRequestQueue.h"

/// Until it has been initialised it takes nothing, and gives the id -1.
class GlobalDownloadQueue : public TavrinMonoSingleton<GlobalDownloadQueue> {
public:
    using Request = std::shared_ptr<DownloadRequest>;

    static void Describe(engine::Type<GlobalDownloadQueue>& type);

    int Download(Request request, const std::string& groupId = {});
    int DownloadNext(Request request, const std::string& groupId = {});
    int DownloadNow(Request request, const std::string& groupId = {});
    void CancelDownload(int id);
    void CancelDownloads(const std::string& groupId);
    void PauseDownloads(bool wantPaused, BooleanStateRequests::Source requester);
    bool IsAllDownloadsEnded(const std::string& groupId = {}) const;

    engine::Event<int> _pOnDownloadStarted;
    engine::Event<int> _pOnDownloadEnded;
    engine::Event<> _pOnAllDownloadsEnded;

private:
    void OnInitialise() override;
    bool OnResolveSingletonConflict(engine::Ref<GlobalDownloadQueue> newInstance) override;
    void OnFrame() override;

    int _maxConcurrentDownloads = 1;
    std::unique_ptr<TavrinEngine::WebRequestQueue> _downloadQueue;
};
