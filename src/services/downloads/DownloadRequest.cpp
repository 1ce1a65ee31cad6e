// Choosing where to read from, the transfer and its retries. The cache is in DownloadRequestCache.cpp.
#include "services/downloads/DownloadRequest.h"

#include "core/files/FileHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/storage/Folders.h"
#include "flow/utility/FrameMessages.h"

using namespace engine;

// The "!/" marks a place inside the package archive; LocalUrl() completes the address by putting
// "jar:" in front.
DownloadRequest::DownloadRequest() : _streamingPath(Folders::Package().string() + "!/assets/") {
    dataPath(Folders::Data());
}

DownloadRequest::~DownloadRequest() = default;

void DownloadRequest::requestUrl(const std::string& url) {
    // The new address is stored before parseURL() runs, and setting the same one again does
    // nothing.
    if (url != std::exchange(_rawURL, url)) parseURL();
}

void DownloadRequest::dataPath(std::string path) {
    // Added before the comparison, so "a" and "a/" count as the same folder.
    if (!path.ends_with('/')) path += '/';
    if (path != std::exchange(_dataPath, path)) parseURL();
}

void DownloadRequest::SetAssetType(EDownloadAssetType type) {
    _assetTypeExpected = type;
    Log::Info("[DownloadRequest] Asset type expected: " + EnumName(type));
}

// One listener goes on both events, and since a request ends in just one of them, the callback
// runs once per ending.
void DownloadRequest::_pOnResult(std::function<void()> callback) {
    const auto listener = [callback](DownloadRequest&) { callback(); };
    onSuccessCallBack.Add(listener);
    onFailCallback.Add(listener);
}

void DownloadRequest::RemoveOnResult(const std::function<void()>&) {
    throw std::logic_error("Removing a result callback is not implemented");
}

void DownloadRequest::onPreProcessComplete() {
    // Lets the second call of download() get past the hook that the first one started.
    _hasPreprocessed = true;
    download();
}

// Also the way back in after a fallback: fail() and success() return here when the package copy
// cannot be read or a local copy is stale. The order of choice is the persistent copy, the package
// copy, then the web.
void DownloadRequest::download() {
    if (!_hasPreprocessed) return preProcessRequest();
    numAttempts = 0;
    Log("Starting download...");

    if (doLocalDownload && hasLocalFile()) {
        Log("Downloading local file.");
        StartLocalRead();
    } else if (doLocalDownload && !hasTriedStreamingAssets) {
        // Nothing checks that the package holds the file. If it does not, the read fails, and
        // fail() marks the package as tried and calls download() again.
        Log("Downloading local file from streaming assets");
        StartLocalRead();
    } else if (!doRemoteDownload) {
        // Nothing was sent, so the location should not still say REMOTE when the failure is
        // reported.
        if (_downloadLocation == DownloadLocation::REMOTE) _downloadLocation = DownloadLocation::LOCAL_PERSISTANT;
        Log("Unable to download local file.");
        fail();
    } else {
        if (doLocalDownload) {
            Log("File locations [" + localFilePath + "] and [" + streamingFilePath +
                "] were checked for existing asset and none were found.");
            Log("No local copy of asset [" + requestName + "] exists. Starting download from [" + _requestURL + "]");
        } else {
            Log("Forcing new download from [" + _requestURL + "]");
        }
        StartRemoteTransfer();
    }
}

// Leaves _downloadLocation alone, because success() reads it after this call. With
// _hasPreprocessed cleared, the next download() goes through the preprocessing hook again.
void DownloadRequest::ClearDownload() {
    destroyUpdateObject();
    hasTriedStreamingAssets = _hasPreprocessed = _hasDLDateBeenSet = _hasCacheTimeoutBeenSet = false;
    _hasBeenDownloaded = _hasEncounteredFatalError = false;
}

std::string DownloadRequest::LocalUrl(const std::string& persistentPath, const std::string& streamingPath) const {
    return _downloadLocation == DownloadLocation::LOCAL_STREAMING
               ? "jar:" + FileHelper::AddLocalFileUrlScheme(streamingPath)
               : FileHelper::AddLocalFileUrlScheme(persistentPath);
}

void DownloadRequest::StartLocalRead() {
    _currentStatus = DownloadStatus::DOWNLOADING;
    // Must be set before LocalUrl() is called, which picks the path by it.
    _downloadLocation = hasLocalFile() ? DownloadLocation::LOCAL_PERSISTANT : DownloadLocation::LOCAL_STREAMING;
    BeginPolling();
    const std::string url = LocalUrl(localFilePath, streamingFilePath);
    Log("Downloading from Local file path [" + url + "]");
    _motivaWebRequest = HttpRequest::Get(url);
    CreateDownloadHandler();
    _motivaWebRequest->Send();
}

void DownloadRequest::StartRemoteTransfer() {
    _currentStatus = DownloadStatus::DOWNLOADING;
    _downloadLocation = DownloadLocation::REMOTE;
    BeginPolling();
    // A form wins over _postData, and with neither the request is a GET. A field without a value
    // is sent as empty text.
    if (!formData.empty()) {
        HttpFields fields;
        for (const FormDataEntry& entry : formData) fields.emplace_back(entry.key, entry.value.value_or(""));
        _motivaWebRequest = HttpRequest::PostForm(_requestURL, fields);
    } else {
        _motivaWebRequest = _postData.empty() ? HttpRequest::Get(_requestURL)
                                              : HttpRequest::Post(_requestURL, _postData, "application/json");
    }
    for (const auto& [name, value] : formHeaders) _motivaWebRequest->SetHeader(name, value);
    CreateDownloadHandler();
    // The client would also read files, which is not what a remote address may ask for.
    ToLower(_requestURL).starts_with("http") ? _motivaWebRequest->Send() : _motivaWebRequest->Abort();
    Log("Request sent [" + _requestURL + "]");
}

void DownloadRequest::CreateDownloadHandler() {
    if (!_motivaWebRequest) return engine::Log::Error("[DownloadRequest] _motivaWebRequest is null");
    switch (_assetTypeExpected) {
        case EDownloadAssetType::ASSET_BUNDLE:
            _downloadHandler = [this](const std::string& body) { _assetBundleFromMotivaWebRequest = body; };
            break;
        case EDownloadAssetType::TEXTURE:
            _downloadHandler = [this](const std::string& body) {
                _texture = Texture::Decode({reinterpret_cast<const uint8_t*>(body.data()), body.size()});
            };
            break;
        // Text needs no handler, as _pResponseString() takes the body from the transfer itself.
        default: _downloadHandler = nullptr;
    }
}

void DownloadRequest::BeginPolling() {
    _lastBytes = 0;
    // A timer left over from a stalled transfer would stop its retry at the first poll without
    // progress.
    _timeoutTimer = 0;
    if (!_updateObject) {
        _updateObject = SceneObject::Create();
        // The function holds a shared pointer to the request, which keeps it alive while it is
        // polled, until destroyUpdateObject(). shared_from_this() throws if no shared_ptr owns the
        // request.
        _updateObject->AddComponent<UpdateForwarder>()->OnUpdateFunction = [self = shared_from_this()] {
            self->Update();
        };
    }
    _updateObject->SetName("Download [" + fileName + "]");
}

void DownloadRequest::destroyUpdateObject() {
    if (_updateObject) _updateObject->SetActive(false);
    // The member is emptied before Destroy() runs, so a later BeginPolling() makes a new object.
    Destroy(std::exchange(_updateObject, nullptr));
}

void DownloadRequest::Update() {
    if (doVerboseDebug) {
        Log(fmt::format("Updating [{}] download using [{}]. Current status [{}]", EnumName(_downloadLocation),
                        EnumName(_downloadLibrary), EnumName(_currentStatus)));
    }
    // Comes ahead of the status check, because success() starts the header read when the status is
    // SUCCEEDED already.
    if (_localHeaderInfoDownload_MotivaWebRequest) PollHeaderRead();
    if (_currentStatus != DownloadStatus::DOWNLOADING) return;
    PollTransfer();
    // Also fires in the frame that ends the transfer, so it can come after the final callback.
    _pOnUpdateDownload();
}

// Measures the time since progress last changed, not since sending, so a slow transfer may outlast
// the limit while it moves. With a limit of 2.5, a change after 2.4 seconds puts the timer back to
// 0.
bool DownloadRequest::HasStalled(const HttpRequest& transfer) {
    // Thousandths of a percent: a progress of 0.25 reads as 25000 and is logged as 25%.
    const int reading = FloorToInt(transfer.Progress() * 100000);
    const bool hasMoved = reading != std::exchange(_lastBytes, reading);
    _timeoutTimer = hasMoved ? 0 : _timeoutTimer + Time::UnscaledDelta();
    if (doVerboseDebug) {
        Log(hasMoved ? fmt::format("Updating progress [{}%]", reading / 1000)
                     : "Updating timeout [" + ToText(std::floor(_timeoutTimer * 10) / 10) + "/" +
                           ToText(_requestTimeout) + "]");
    }
    return HasTimedOut();
}

void DownloadRequest::PollTransfer() {
    if (HasStalled(*_motivaWebRequest)) {
        // Ends the stalled transfer before a retry puts a new one in its place.
        _motivaWebRequest->Abort();
        RetryOrFail("Timed out after [" + ToText(_requestTimeout) + "] seconds.");
    } else if (_motivaWebRequest->Error()) {
        RetryOrFail("Error [" + *_motivaWebRequest->Error() + "]");
    } else if (_motivaWebRequest->IsDone()) {
        ReceiveResponse();
    }
}

void DownloadRequest::ReceiveResponse() {
    const HttpRequest& transfer = *_motivaWebRequest;
    const std::string& body = transfer.Body();
    // Set before the checks, so it stays true even if the body is then rejected.
    _hasBeenDownloaded = true;
    Log(fmt::format("Download complete. Response code [{}]", transfer.ResponseCode()));
    _responseHeaders.clear();
    for (const auto& [name, value] : transfer.ResponseHeaders()) {
        // Where two headers match in FindHeader(), the first is kept.
        if (!FindHeader(name)) _responseHeaders.emplace_back(name, value);
    }
    // Runs ahead of the checks, since the 8x8 one needs the decoded texture.
    if (_downloadHandler) _downloadHandler(body);

    // A body that is rejected must not reach the cache.
    if (transfer.ResponseCode() == 206) return RetryOrFail("Download had response code 206 ( partial content )");
    if (doFail8x8Textures && _texture && _texture->Width() == 8 && _texture->Height() == 8) {
        return RetryOrFail("Download had 8x8 pixel texture. Assuming failed/corrupt download.");
    }
    // A false from WriteCache() goes straight to fail(), without the retries, and sets ERROR.
    _hasEncounteredFatalError = !WriteCache();
    _currentStatus = _hasEncounteredFatalError ? DownloadStatus::ERROR : DownloadStatus::SUCCEEDED;
    _hasEncounteredFatalError ? fail() : postProcessResponse();
}

void DownloadRequest::FailedExternalVarification() { RetryOrFail("Download has failed external verification."); }

void DownloadRequest::RetryOrFail(const std::string& reason) {
    Log(reason);
    // Counts retries, not the first try: with maxAttempts at 3, up to four transfers are sent
    // before fail().
    if (numAttempts >= maxAttempts) return fail();
    Log("Retrying download...");
    ++numAttempts;
    _downloadLocation == DownloadLocation::REMOTE ? StartRemoteTransfer() : StartLocalRead();
}

void DownloadRequest::success() {
    const bool isLocal = _downloadLocation != DownloadLocation::REMOTE;
    // A local copy needs its saved headers before its age can be judged, so the ending waits for
    // that read. The flag keeps it from being started twice.
    if (isLocal && doLocalHeaderInfo && !_hasCheckedForLocalHeaderInfo) return StartHeaderRead();
    parseDownloadTime();
    // What has just come from the web is accepted whatever its age; only local copies are tested.
    if (!isLocal || !doUseCacheTimeout || _pIsCacheInDate()) {
        destroyUpdateObject();
        return onSuccessCallBack(*this);
    }

    // Must come before the flag is set below, because it clears hasTriedStreamingAssets. In the
    // other order a stale package copy would be read over and over.
    ClearDownload();
    if (_downloadLocation == DownloadLocation::LOCAL_STREAMING) {
        Log("Streaming assets copy was out of date. Checking persistant location");
        hasTriedStreamingAssets = true;
    } else {
        Log("Locally cached copy was out of date. Downloading remotely");
        // ClearDownload() does not turn these on again, so sending this object later also skips
        // the local copies unless the caller resets them.
        doLocalDownload = doLocalHeaderInfo = false;
    }
    download();
}

void DownloadRequest::fail() {
    // An ERROR from ReceiveResponse() is kept, so listeners can tell it from an ordinary failure.
    if (_currentStatus != DownloadStatus::ERROR) _currentStatus = DownloadStatus::FAILED;
    // The first failed package read is not the end, as download() may still go to the web. The
    // exchange marks the package as tried, so this does not repeat.
    if (_downloadLocation == DownloadLocation::LOCAL_STREAMING && !std::exchange(hasTriedStreamingAssets, true)) {
        return download();
    }
    Log("Request failed [" + _pErrorString().value_or("") + "]");
    // Done before the callback, since a listener may send the request again and would then lose
    // its new update object.
    destroyUpdateObject();
    onFailCallback(*this);
}

void DownloadRequest::Log(const std::string& message) const {
    if (doDebug || doVerboseDebug) Log::Info("DownloadRequest: " + message);
}

NullableText DownloadRequest::_pResponseString() const {
    if (!_motivaWebRequest) return std::nullopt;
    return _motivaWebRequest->IsDone() && !_motivaWebRequest->Error() ? _motivaWebRequest->Body() : "";
}

Ref<Texture> DownloadRequest::_pResponseTexture() const { return _texture.get(); }

float DownloadRequest::_pDecimalProgress() const { return _motivaWebRequest ? _motivaWebRequest->Progress() : 0; }

NullableText DownloadRequest::_pErrorString() const {
    // Tested first, so a timeout is reported ahead of any error the aborted transfer gives.
    if (HasTimedOut()) return "Download request timed out";
    return _motivaWebRequest ? _motivaWebRequest->Error() : std::nullopt;
}

// StartRemoteTransfer() posts the form and does not use this text. Fields a=1 and b without a
// value add "?a=1&b=".
std::string DownloadRequest::_pRequestURLWithFormData() const {
    std::vector<std::string> fields;
    for (const FormDataEntry& entry : formData) fields.push_back(entry.key + "=" + entry.value.value_or(""));
    return fields.empty() ? _requestURL : _requestURL + "?" + Join(fields, "&");
}

NullableText DownloadRequest::FindFormData(const std::string& key, NullableText defaultValue) const {
    const auto entry = std::ranges::find(formData, key, &FormDataEntry::key);
    // A key that is present without a value gives null, not the default.
    return entry != formData.end() ? entry->value : defaultValue;
}

int DownloadRequest::parseResponseCode(const std::string& statusLine) const {
    const std::vector<std::string> parts = Split(statusLine, ' ');
    // "HTTP/1.1 200 OK" has three parts and gives 200; a line with fewer than three is logged and
    // gives 0.
    const std::optional<int> code = parts.size() < 3 ? std::nullopt : TryParseInt(parts[1]);
    if (!code) Log(parts.size() < 3 ? "invalid response status: " + statusLine : "invalid response code: " + parts[1]);
    return code.value_or(0);
}
