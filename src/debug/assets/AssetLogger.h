/// Takes inventories of the assets in memory, and compares them.
#pragma once

#include <optional>
#include <vector>

#include "debug/assets/AssetInfo.h"
#include "engine/base/DateTime.h"

namespace AssetLogger {

struct Snapshot {
    /// The report, in fixed columns. As a difference its counts are signed and coloured.
    std::string ToString(bool asDiff = false) const;

    engine::DateTime _timeStamp;
    int _pTotalSceneObjects = 0;
    int _pTotalAssets = 0;
    // Each with its largest total first.
    std::vector<AssetInfo_Texture> _textureInfos;
    std::vector<AssetInfo_Shader> _shaderInfos;
    std::vector<AssetInfo_AudioClip> _audioInfos;
    std::vector<AssetInfo_Mesh> _meshInfos;
    std::vector<AssetInfo_Material> _materialInfos;
};

/// Assets, scene objects and components, those of templates too.
int CountEngineObjects();
Snapshot CreateSnapshot();
/// Keeps a new snapshot in that slot.
void SaveSnapshot(int index);
/// None for an empty or unknown slot.
const Snapshot* GetSavedSnapshot(int index);
/// What has changed since then; none likewise.
std::optional<Snapshot> GetDiffWithSavedSnapshot(int savedSnapshotIndex);

}  // namespace AssetLogger
