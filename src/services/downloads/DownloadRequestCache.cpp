// The disk cache: a body file named after the URL, and a side file of the headers that say how long it is fresh.
#include <cerrno>
#include <fstream>
#include <system_error>

#include "core/files/FileHelper.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/Folders.h"
#include "services/downloads/CacheHeaders.h"
#include "services/downloads/DownloadRequest.h"

using namespace engine;
using namespace CacheHeaders;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view FileScheme = "file://";

std::string HeaderPathOf(const std::string& bodyPath) {
    return fs::path(bodyPath).replace_extension().string() + "_headerInfo.txt";
}

/// Why the bytes could not be written whole, or none when they were.
std::optional<std::string> WriteWhole(const std::string& path, std::string_view bytes) {
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (file) return std::nullopt;
    return errno ? std::generic_category().message(errno) : "Cannot write " + path;
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

void DownloadRequest::parseURL() {
    _requestURL = _rawURL;
    if (_pOnParseUrl) _pOnParseUrl(_requestURL);
    _requestURL = Replace(_requestURL, ASSET_BUNDLE_DEFAULT_FILETYPE, ASSET_BUNDLE_MOBILE_FILETYPE);

    fileName = _requestURL;
    for (const char* part : URL_FILENAME_PARTS_TO_REPLACE) fileName = Replace(fileName, part, URL_FILENAME_REPLACEMENT);
    localFilePath = _requestURL.starts_with(FileScheme) ? _requestURL.substr(FileScheme.size()) : _dataPath + fileName;
    streamingFilePath = _streamingPath + fileName;
    _persistantHeaderInfoFilePath = HeaderPathOf(localFilePath);
    _streamingHeaderInfoFilePath = HeaderPathOf(streamingFilePath);
}

bool DownloadRequest::hasLocalFile() const { return IsFile(localFilePath); }

bool DownloadRequest::hasLocalHeaderFile() const { return IsFile(_persistantHeaderInfoFilePath); }

bool DownloadRequest::hasLocalStreamingFile() const { return IsFile(Folders::Streaming() / fileName); }

bool DownloadRequest::hasLocalStreamingHeaderFile() const {
    return IsFile(HeaderPathOf(Folders::Streaming() / fileName));
}

bool DownloadRequest::EnsureDataFolder() const {
    std::error_code error;
    if (fs::is_directory(_dataPath, error)) return true;
    Log("Directory [" + _dataPath + "] did not exist, attempting to Create.");
    fs::create_directories(_dataPath, error);
    if (error) Log::Error("Failed to Create directory, EXEPTION: " + error.message());
    return !error;
}

bool DownloadRequest::WriteCache() const {
    if (_downloadLocation != DownloadLocation::REMOTE) return true;
    // Half a copy, or one without its headers, would be taken as fresh for ever.
    const auto discard = [this] {
        FileHelper::SafeDeleteFile(localFilePath);
        return false;
    };

    if (doCacheDownload) {
        Log("Download complete. Writing download to file [" + localFilePath + "]");
        if (!EnsureDataFolder()) return false;
        if (const auto error = WriteWhole(localFilePath, _motivaWebRequest->Body())) {
            Log::Error("Failed to write download [" + requestName + "] to file! Error [" + *error + "]");
            return discard();
        }
    }
    if (!doCacheHeaderInfo) return true;
    const std::string headerText = HeaderFileText(_responseHeaders);
    Log("Header info save location [" + _persistantHeaderInfoFilePath + "]");
    if (!EnsureDataFolder()) return false;
    if (const auto error = WriteWhole(_persistantHeaderInfoFilePath, headerText)) {
        Log::Error("Failed to write header info to file! Error [" + *error + "]");
        return discard();
    }
    return true;
}

void DownloadRequest::StartHeaderRead() {
    _hasCheckedForLocalHeaderInfo = true;
    BeginPolling();
    const std::string url = LocalUrl(_persistantHeaderInfoFilePath, _streamingHeaderInfoFilePath);
    Log("Fetching local header info from [" + url + "]");
    _localHeaderInfoDownload_MotivaWebRequest = HttpRequest::Get(url);
    _localHeaderInfoDownload_MotivaWebRequest->Send();
}

void DownloadRequest::PollHeaderRead() {
    const HttpRequest& read = *_localHeaderInfoDownload_MotivaWebRequest;
    if (read.Error()) {
        Log("local header file download failed. Error [" + *read.Error() + "]");
    } else if (!read.IsDone()) {
        if (!HasStalled(read)) return;
        Log("local header file download failed. Timed out.");
    } else if (read.Body().empty()) {
        Log("local header file download succeeded but was empty!");
    } else {
        const std::string text = WithoutLayout(read.Body());
        for (const auto& header : HeadersOf(text)) {
            if (!FindHeader(header.first)) _responseHeaders.push_back(header);
        }
        Log("Local header file downloaded. [" + text + "]");
    }
    _localHeaderInfoDownload_MotivaWebRequest = nullptr;
    destroyUpdateObject();
    success();
}

const std::string* DownloadRequest::FindHeader(std::string_view name) const {
    for (const auto& header : _responseHeaders) {
        if (EqualsIgnoreCase(header.first, name)) return &header.second;
    }
    return nullptr;
}

void DownloadRequest::parseDownloadTime() {
    if (_currentStatus != DownloadStatus::SUCCEEDED) return;
    const std::string* date = FindHeader(DATE_KEY);
    const std::string* cacheControl = FindHeader(CACHE_CONTROL_KEY);
    _downloadTime = date ? TryParseDateTime(*date).value_or(DateTime::MinValue()) : Clock::Now();
    _cacheTimeout = TimeSpan::FromSeconds(cacheControl ? MaxAgeOf(*cacheControl) : 0);
    if (!cacheControl) doUseCacheTimeout = false;
    _hasDLDateBeenSet = _hasCacheTimeoutBeenSet = true;
}

DateTime DownloadRequest::_pDownloadDate() {
    if (!_hasDLDateBeenSet) parseDownloadTime();
    return _downloadTime;
}

TimeSpan DownloadRequest::_pCacheTimeout() {
    if (!_hasCacheTimeoutBeenSet) parseDownloadTime();
    return _cacheTimeout;
}

bool DownloadRequest::_pIsCacheInDate() {
    return _pCacheTimeout() > TimeSpan::Zero() && Clock::Now() < _pDownloadDate() + _pCacheTimeout();
}
