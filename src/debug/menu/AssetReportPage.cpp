/*
 * Builds a page whose buttons fetch their data from AssetLogger when pressed and put the result
 * into the page's info text. Saving a snapshot is the exception: it changes only the label of its
 * own button.
 */
#include "debug/menu/AssetReportPage.h"

#include "core/files/FileHelper.h"
#include "debug/assets/AssetLogger.h"
#include "engine/assets/Resources.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/storage/Folders.h"

using namespace engine;

namespace {

constexpr int SNAPSHOT_SLOTS = 3;

std::string SaveReport() {
    // The time goes down to the second, so two reports saved within one second share a path.
    const std::string path = Folders::Data() / FormatText("asset_report_{0:dd-MM-yy_HH.mm.ss}.txt", Clock::Now());
    const bool isSaved = FileHelper::WriteTextFile(path, AssetLogger::CreateSnapshot().ToString());
    return (isSaved ? "File saved to \"" : "Could not save the file to \"") + path + "\"";
}

std::string UnloadUnused() {
    // Must be counted before the release: 120 objects before and 95 after give 25.
    const int before = AssetLogger::CountEngineObjects();
    Resources::ReleaseUnused();
    return "Assets unloaded: " + ToText(before - AssetLogger::CountEngineObjects());
}

// Slots count from 0 but labels from 1, so slot 2 reads "Save snapshot 3".
void AddSlotButtons(TavrinDebugMenu* page, int slot) {
    // A function rather than a fixed text, because the time stamp appears only once the slot is
    // filled and changes with each save.
    const auto saveText = [slot] {
        const AssetLogger::Snapshot* kept = AssetLogger::GetSavedSnapshot(slot);
        return "Save snapshot " + ToText(slot + 1) + (kept ? "\n" + ToText(kept->_timeStamp) : "");
    };
    page->AddButton(saveText, [slot] { AssetLogger::SaveSnapshot(slot); });
    page->AddButton("Diff with snapshot " + ToText(slot + 1), [page, slot] {
        const auto difference = AssetLogger::GetDiffWithSavedSnapshot(slot);
        // An empty result clears the info text.
        page->_pInfoText(difference ? difference->ToString(true) : "");
    });
}

}  // namespace

std::shared_ptr<TavrinDebugMenu> CreateAssetReportPage() {
    const auto shared = std::make_shared<TavrinDebugMenu>("ASSET REPORT");
    TavrinDebugMenu* page = shared.get();  // its own buttons must not keep it alive
    page->AddButton("Show asset report", [page] { page->_pInfoText(AssetLogger::CreateSnapshot().ToString()); });
    page->AddButton("Save asset report to file", [page] { page->_pInfoText(SaveReport()); });
    page->AddButton("Unload unused assets", [page] { page->_pInfoText(UnloadUnused()); });
    for (int slot = 0; slot < SNAPSHOT_SLOTS; slot++) AddSlotButtons(page, slot);
    return shared;
}
