/// The backend that posts each event to the in-house server, as one scrambled form field.
#pragma once

#include "core/json/JsonWriter.h"
#include "services/analytics/backends/AnalyticsBackend.h"
#include "services/downloads/DownloadRequest.h"

namespace TavrinEngine::Analytics {

/// It is not active, so it gets only the events that name it. The scrambler's key is in ScramblerSettings.
class AnalyticsSystem_Internal : public AnalyticsBackend {
public:
    static constexpr const char* ENDPOINT = "/api/actions.php";
    static constexpr const char* DOWNLOAD_QUEUE_GROUP_ID = "AnalyticsSystem_Internal";

    static void Describe(engine::Type<AnalyticsSystem_Internal>& type);

    AnalyticsSystem_Internal() : AnalyticsBackend("Internal") {}

    bool Initialise(std::optional<bool>, std::function<void()> onComplete) override {
        return CompleteAtOnce(onComplete);
    }
    /// Without a host it sends nothing and gives false.
    bool CustomEvent(const std::string& eventId, const EventData& eventData) override;

private:
    void BuildFormData(std::vector<FormDataEntry>& formData, const std::string& eventID, const EventData& eventData);
    static void SendRequest(std::shared_ptr<DownloadRequest> request, bool now);

    std::string _host;  // "name" or "name:port", reached by https; or with a scheme of its own
    JsonWriter _jsonWriter;
};

}  // namespace TavrinEngine::Analytics
