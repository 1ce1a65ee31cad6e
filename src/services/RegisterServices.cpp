/*
 * Makes the service types known to the engine's registry: the app services first, then downloads,
 * social and SDK types, and last the analytics facade with its backends.
 */
#include "services/RegisterServices.h"

#include "engine/reflection/Registry.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/backends/AnalyticsSystem_ByteBrew.h"
#include "services/analytics/backends/AnalyticsSystem_FacebookAnalytics.h"
#include "services/analytics/backends/AnalyticsSystem_Internal.h"
#include "services/analytics/backends/AttributionBackends.h"
#include "services/analytics/backends/InactiveBackends.h"
#include "services/analytics/backends/PelkoBackends.h"
#include "services/app/RegisterAppServices.h"
#include "services/downloads/GlobalDownloadQueue.h"
#include "services/sdk/GameAnalyticsSdk.h"
#include "services/social/FacebookFacade.h"
#include "services/social/Fakebook.h"

using namespace TavrinEngine::Analytics;

void RegisterServices(engine::Registry& registry) {
    RegisterAppServices(registry);
    registry.Add<GlobalDownloadQueue, FacebookFacade, Fakebook, LocalGameAnalyticsSdk, ControllerAdvertisements>();
    // Being listed here does not put a backend to work. AnalyticsFacade looks for backends among
    // its owner's children and keeps those that want to be active, and events without a named
    // target go only to its main systems. A new backend therefore needs an entry here and a place
    // under the facade.
    registry.Add<AnalyticsFacade, AnalyticsSystem_ByteBrew, AnalyticsSystem_FacebookAnalytics, AnalyticsSystem_Internal,
                 AnalyticsSystem_AppsFlyer, AnalyticsSystem_Singular, AnalyticsSystem_Adjust,
                 AnalyticsSystem_GameAnalytics, AnalyticsSystem_Firebase, AnalyticsSystem_Flurry,
                 AnalyticsSystem_MotivaAnalytics, AnalyticsSystem_Amplitude, AnalyticsSystem_DeltaDNA,
                 AnalyticsSystem_PelkoSuite, AnalyticsSystem_PelkoKit>();
}
