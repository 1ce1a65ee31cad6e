/// One fetch of one resource, from the web or from a local copy, with retries and a disk cache.
#pragma once

#include <functional>
#include <memory>

#include "core/collections/NamedList.h"
#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "savedata/scrambling/FormDataEntry.h"
#include "services/downloads/IWebRequest.h"

namespace engine {
class HttpRequest;
class SceneObject;
class Texture;
}  // namespace engine

/// ERROR is a failure that is not retried.
ENGINE_ENUM(DownloadStatus, NOT_DOWNLOADING, DOWNLOADING, FAILED, SUCCEEDED, ERROR);
ENGINE_ENUM(DownloadLocation, REMOTE, LOCAL_PERSISTANT, LOCAL_STREAMING);
ENGINE_ENUM(EDownloadLibrary, MOTIVA, UNIWEB, MOTIVA_WEBREQUEST);
ENGINE_ENUM(EDownloadAssetType, NONE, TEXT, TEXTURE, ASSET_BUNDLE);

/// Make it with make_shared: once sent, it keeps itself alive until it ends.
class DownloadRequest : public IWebRequest, public std::enable_shared_from_this<DownloadRequest> {
public:
    using DOnParseUrl = std::function<void(std::string& url)>;

    static constexpr char RETURN = '\r';
    static constexpr char NEW_L = '\n';
    static constexpr char TAB = '\t';
    static constexpr char QUOTE = '"';
    static constexpr char NEW_LINE[] = {RETURN, NEW_L, '\0'};
    static constexpr const char* DATE_KEY = "DATE";
    static constexpr const char* CACHE_CONTROL_KEY = "CACHE-CONTROL";
    static constexpr const char* MAX_AGE_KEY = "max-age";
    static constexpr const char* ASSET_BUNDLE_DEFAULT_FILETYPE = ".motiva3d";
    static constexpr const char* ASSET_BUNDLE_MOBILE_FILETYPE = ".assetbundle";
    static constexpr int MAX_RETRYS = 3;
    static constexpr float DEFAULT_TIMEOUT = 2.5f;
    static constexpr const char* URL_FILENAME_PARTS_TO_REPLACE[] = {"://", ".", "/", "?", "&", "="};
    static constexpr const char* URL_FILENAME_REPLACEMENT = "_";

    DownloadRequest();
    ~DownloadRequest() override;

    const std::string& requestUrl() const { return _rawURL; }
    /// A file URL is its own local copy.
    void requestUrl(const std::string& url);
    const std::string& dataPath() const { return _dataPath; }
    void dataPath(std::string path);
    void SetAssetType(EDownloadAssetType type);

    void Send() override { download(); }
    void _pOnResult(std::function<void()> callback) override;
    /// Not supported: it throws.
    void RemoveOnResult(const std::function<void()>& callback) override;
    std::string ToString() const override { return "DownloadRequest"; }

    /// Exactly one of the two callbacks ends it.
    void download();
    /// Lets a finished request be sent again.
    void ClearDownload();
    void destroyUpdateObject();

    // Results.
    /// None before any transfer; empty unless the last one ended well.
    NullableText _pResponseString() const;
    engine::Ref<engine::Texture> _pResponseTexture() const;
    /// A scene bundle is the text of a scene file.
    const NullableText& _pAssetBundle() const { return _assetBundleFromMotivaWebRequest; }
    bool _pHasResponse() const { return _motivaWebRequest != nullptr; }
    float _pDecimalProgress() const;
    NullableText _pErrorString() const;
    DownloadStatus _pCurrentStatus() const { return _currentStatus; }
    DownloadLocation _pDownloadLocation() const { return _downloadLocation; }
    bool _pHasBeenDownloaded() const { return _hasBeenDownloaded; }
    bool _pHasEncounteredFatalError() const { return _hasEncounteredFatalError; }

    // The cache.
    engine::DateTime _pDownloadDate();
    engine::TimeSpan _pCacheTimeout();
    bool _pIsCacheInDate();
    bool hasLocalFile() const;
    bool hasLocalHeaderFile() const;
    bool hasLocalStreamingFile() const;
    bool hasLocalStreamingHeaderFile() const;

    /// Nothing in it is escaped.
    std::string _pRequestURLWithFormData() const;
    NullableText FindFormData(const std::string& key, NullableText defaultValue) const;
    /// The code in an HTTP status line, or 0.
    int parseResponseCode(const std::string& statusLine) const;

    std::string fileName;
    std::string requestName;  // for messages
    std::string localFilePath;
    std::string streamingFilePath;
    std::vector<FormDataEntry> formData;
    std::string _postData;  // a JSON body, sent when there is no form
    NamedList<std::string> formHeaders;

    bool doDebug = false;
    bool doVerboseDebug = false;
    bool doRemoteDownload = true;
    bool doLocalDownload = true;
    bool doLocalHeaderInfo = true;
    bool doCacheDownload = true;
    bool doCacheHeaderInfo = true;
    bool doUseCacheTimeout = true;
    bool doFail8x8Textures = false;
    float _requestTimeout = DEFAULT_TIMEOUT;  // seconds without progress; negative for no limit
    int maxAttempts = MAX_RETRYS;
    int numAttempts = 0;

    engine::Event<DownloadRequest&> onSuccessCallBack;
    engine::Event<DownloadRequest&> onFailCallback;
    DOnParseUrl _pOnParseUrl;
    engine::Event<> _pOnUpdateDownload;

protected:
    // A hook may take its time, and then calls its completion.
    virtual void preProcessRequest() { onPreProcessComplete(); }
    virtual void postProcessResponse() { onPostProcessComplete(); }
    void onPreProcessComplete();
    void onPostProcessComplete() { success(); }
    /// Rejects the body that was received.
    void FailedExternalVarification();

private:
    void parseURL();
    void StartRemoteTransfer();
    void StartLocalRead();
    std::string LocalUrl(const std::string& persistentPath, const std::string& streamingPath) const;
    /// Decides how the running transfer's body is read, by the kind expected.
    void CreateDownloadHandler();
    void BeginPolling();
    void Update();
    bool HasStalled(const engine::HttpRequest& transfer);
    bool HasTimedOut() const { return _requestTimeout >= 0 && _timeoutTimer > _requestTimeout; }
    void PollTransfer();
    void ReceiveResponse();
    void RetryOrFail(const std::string& reason);
    void success();
    void fail();
    void Log(const std::string& message) const;

    // In DownloadRequestCache.cpp.
    bool WriteCache() const;
    bool EnsureDataFolder() const;
    void StartHeaderRead();
    void PollHeaderRead();
    void parseDownloadTime();
    const std::string* FindHeader(std::string_view name) const;

    std::string _dataPath;
    std::string _streamingPath;
    std::string _rawURL;
    std::string _requestURL;
    std::string _persistantHeaderInfoFilePath;
    std::string _streamingHeaderInfoFilePath;

    int _lastBytes = 0;
    float _timeoutTimer = 0;
    DownloadStatus _currentStatus = DownloadStatus::NOT_DOWNLOADING;
    DownloadLocation _downloadLocation = DownloadLocation::REMOTE;
    bool hasTriedStreamingAssets = false;
    bool _hasBeenDownloaded = false;
    bool _hasEncounteredFatalError = false;
    bool _hasPreprocessed = false;
    bool _hasCheckedForLocalHeaderInfo = false;
    bool _hasDLDateBeenSet = false;
    bool _hasCacheTimeoutBeenSet = false;
    EDownloadLibrary _downloadLibrary = EDownloadLibrary::MOTIVA_WEBREQUEST;
    EDownloadAssetType _assetTypeExpected = EDownloadAssetType::NONE;
    NamedList<std::string> _responseHeaders;
    engine::DateTime _downloadTime;
    engine::TimeSpan _cacheTimeout;
    engine::Ref<engine::SceneObject> _updateObject;
    std::unique_ptr<engine::HttpRequest> _motivaWebRequest;
    std::unique_ptr<engine::HttpRequest> _localHeaderInfoDownload_MotivaWebRequest;
    NullableText _assetBundleFromMotivaWebRequest;
    std::unique_ptr<engine::Texture> _texture;
    /// None for text, which is the body as it came.
    std::function<void(const std::string& body)> _downloadHandler;
};

class DownloadRequest_LocalOnly : public DownloadRequest {
public:
    DownloadRequest_LocalOnly() { doRemoteDownload = doCacheDownload = doCacheHeaderInfo = false; }
};

class DownloadRequest_RemoteOnly : public DownloadRequest {
public:
    DownloadRequest_RemoteOnly() { doLocalDownload = doLocalHeaderInfo = doCacheDownload = doCacheHeaderInfo = false; }
};

class DownloadRequest_RemoteWCaching : public DownloadRequest {
public:
    DownloadRequest_RemoteWCaching() { doLocalDownload = doLocalHeaderInfo = false; }
};
