/*
 * Posts an event as a form through the download queue. CustomEvent lets BuildFormData fill the
 * form, with the event's parameters as JSON in "params", then SendRequest puts it into the queue
 * under a group of its own. A true result means that the event was taken, not that it arrived.
 */
#include "services/analytics/backends/AnalyticsSystem_Internal.h"

#include "core/json/JsonWriteExtensions.h"
#include "engine/base/Text.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/reflection/Type.h"
#include "savedata/scrambling/FormDataEncryption.h"
#include "services/app/HearthelBuildInfo.h"
#include "services/downloads/GlobalDownloadQueue.h"
#include "services/identity/UserTrackingFacade.h"

using namespace engine;

namespace TavrinEngine::Analytics {
namespace {

// EnumName puts these names into the form as text, so renaming one changes what the server
// receives.
ENGINE_ENUM(ETargetPlatform, NULL_PLATFORM, STANDALONE, ANDROID, IOS, WEBPLAYER, WEBGL, WSA, TVOS, SWITCH);

ETargetPlatform TargetPlatform() {
    return Device().platform == "Android" ? ETargetPlatform::ANDROID : ETargetPlatform::STANDALONE;
}

}  // namespace

void AnalyticsSystem_Internal::Describe(Type<AnalyticsSystem_Internal>& type) {
    type.Field("_host", &AnalyticsSystem_Internal::_host);
}

bool AnalyticsSystem_Internal::CustomEvent(const std::string& eventId, const EventData& eventData) {
    if (_host.empty()) return false;
    const auto request = std::make_shared<DownloadRequest_RemoteOnly>();
    BuildFormData(request->formData, eventId, eventData);
    // A host such as "name:8080" gets https in front, while one that contains "://" keeps its
    // scheme.
    request->requestUrl((Contains(_host, "://") ? "" : "https://") + _host + ENDPOINT);
    SendRequest(request, false);
    return true;
}

void AnalyticsSystem_Internal::BuildFormData(std::vector<FormDataEntry>& formData, const std::string& eventID,
                                             const EventData& eventData) {
    // The assignment drops whatever the form held, so it must come before "params" is added.
    formData = {{"command", "saveAnalytics"},
                {"projectID", HearthelBuildInfo::_pProjectCode()},
                {"platform", EnumName(TargetPlatform())},
                {"profile", HearthelBuildInfo::_pBuildId()},
                {"appVersion", HearthelBuildInfo::_pBundleVersion()},
                {"deviceID", Device().uniqueIdentifier},
                {"userID", UserTrackingFacade::_pUserID()},
                {"eventID", eventID}};

    // The writer is a member and is used again for the next event, so it must be emptied of the
    // last one's JSON.
    _jsonWriter.Reset();
    _jsonWriter.WriteObjectStart();
    for (const auto& [key, value] : eventData) {
        // A value without a JSON form is left out and logged, a null without one silently; the
        // other parameters still go.
        if (const JsonPtr json = JsonOf(value)) {
            _jsonWriter.WritePropertyName(key);
            Extensions::WriteJsonData(_jsonWriter, json);
        } else if (!IsNull(value)) {
            Log::Error(LOG_TAG() + "BuildFormData: Failed to convert value to JsonData: " + TextOf(value) + " (" +
                       TypeNameOf(value) + ")");
        }
    }
    _jsonWriter.WriteObjectEnd();
    formData.emplace_back("params", _jsonWriter.ToString());
    // Comes last, because a field added afterwards would not be scrambled.
    FormDataEncryption::EncryptImmediate(formData, std::nullopt, "x");
}

void AnalyticsSystem_Internal::SendRequest(std::shared_ptr<DownloadRequest> request, bool now) {
    const Ref<GlobalDownloadQueue> queue = GlobalDownloadQueue::_pInstance();
    if (!queue) return;
    now ? queue->DownloadNow(request, DOWNLOAD_QUEUE_GROUP_ID) : queue->Download(request, DOWNLOAD_QUEUE_GROUP_ID);
}

}  // namespace TavrinEngine::Analytics
