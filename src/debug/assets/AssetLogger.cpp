/*
 * Groups the engine's live objects into lines of like assets, totals them and reports how two
 * inventories differ. CreateSnapshot builds one sorted list for each asset kind, SaveSnapshot
 * keeps the result in a numbered global slot, and GetDiffWithSavedSnapshot sets a fresh snapshot
 * against a slot. A difference is itself a Snapshot with signed counts, so ToString prints both.
 */
#include "debug/assets/AssetLogger.h"

#include "core/reflection/TypeName.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/base/LiveObjects.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

using namespace engine;

namespace AssetLogger {

namespace {

using Objects = std::vector<Ref<Object>>;

struct SnapshotSlots {
    std::map<int, Snapshot> _savedSnapshots;
};

// The fold joins the kinds with a logical or, so an object that fits several of them counts once.
template <class... Kinds>
int CountOf(const Objects& objects) {
    return static_cast<int>(
        std::ranges::count_if(objects, [](Ref<Object> object) { return (bool(object.As<Kinds>()) || ...); }));
}

template <class Infos, class Info>
auto* FindMatch(Infos& infos, const Info& wanted) {
    const auto found = std::ranges::find_if(infos, [&](const Info& info) { return info.Matches(wanted); });
    return found == infos.end() ? nullptr : &*found;
}

template <class Info>
std::vector<Info> Sorted(std::vector<Info> infos) {
    // Stable, so lines with equal totals keep the order in which they were gathered.
    std::ranges::stable_sort(infos, [](const Info& a, const Info& b) { return a.CompareTo(b) < 0; });
    return infos;
}

// The first asset of a group gives the line its memory size, and later ones only raise the count.
// Matching textures of 100, 100 and 120 bytes thus make one line of 100 bytes with a count of 3.
template <class Info>
std::vector<Info> GetAssetInfos(const Objects& objects) {
    std::vector<Info> infos;
    for (const Ref<Object> object : objects) {
        const auto asset = object.As<typename Info::AssetType>();
        if (!asset) continue;
        const auto owner = std::ranges::find_if(infos, [&](const Info& info) { return info.DoesAssetBelong(*asset); });
        if (owner != infos.end()) {
            owner->_count++;
        } else {
            infos.emplace_back(*asset);
        }
    }
    return Sorted(std::move(infos));
}

template <class Info>
std::vector<Info> GetDifference(const std::vector<Info>& before, const std::vector<Info>& after) {
    std::vector<Info> changes;
    // Takes a copy, since the count is overwritten with the change: 3 before and 5 now give 2,
    // while 3 before and none now give -3.
    for (Info info : before) {
        const Info* now = FindMatch(after, info);
        info._count = (now ? now->_count : 0) - info._count;
        if (info._count != 0) changes.push_back(info);
    }
    for (const Info& info : after) {
        // Lines found in both were settled above; a new one keeps its full count as the rise.
        if (!FindMatch(before, info)) changes.push_back(info);
    }
    return Sorted(std::move(changes));
}

std::string SummaryLine(const std::string& name, int total, std::optional<int64_t> memory, bool asDiff) {
    return fmt::format("{:<12} {}{}\n", name + ":", GetCountColumn(total, "", asDiff),
                       memory ? " (" + GetMemoryColumn(*memory, asDiff) + ")" : "");
}

}  // namespace

std::string Snapshot::ToString(bool asDiff) const {
    std::string summary, lists;
    const auto addKind = [&]<class Info>(const std::vector<Info>& infos) {
        const std::string name = ShortTypeName(typeid(typename Info::AssetType));
        int total = 0;
        int64_t memory = 0;
        lists += "---------------------------- " + name + " ----------------------------\n\n";
        for (const Info& info : infos) {
            total += info._count;
            // With signed counts this is the net change: 100 bytes at +2 and 50 bytes at -3 add up
            // to 50.
            memory += info._memSize * info._count;
            lists += info.ToString(asDiff) + "\n";
        }
        lists += "\n\n";
        summary += SummaryLine(name, total, memory, asDiff);
    };
    // The order of these calls sets the order of the summary rows and of the lists below them.
    addKind(_textureInfos);
    addKind(_shaderInfos);
    addKind(_audioInfos);
    addKind(_meshInfos);
    addKind(_materialInfos);
    return summary + SummaryLine("SceneObject", _pTotalSceneObjects, {}, asDiff) +
           SummaryLine("All", _pTotalAssets, {}, asDiff) + "\n" + lists;
}

int CountEngineObjects() { return CountOf<Asset, SceneObject, Component>(LiveObjects()); }

Snapshot CreateSnapshot() {
    const Objects objects = LiveObjects();
    // The values meet Snapshot's fields by position, so both must keep the same order.
    return {Clock::Now(),
            CountOf<SceneObject>(objects),
            CountEngineObjects(),
            GetAssetInfos<AssetInfo_Texture>(objects),
            GetAssetInfos<AssetInfo_Shader>(objects),
            GetAssetInfos<AssetInfo_AudioClip>(objects),
            GetAssetInfos<AssetInfo_Mesh>(objects),
            GetAssetInfos<AssetInfo_Material>(objects)};
}

void SaveSnapshot(int index) {
    // A negative index is ignored, and a used slot is overwritten.
    if (index >= 0) Global<SnapshotSlots>()._savedSnapshots[index] = CreateSnapshot();
}

const Snapshot* GetSavedSnapshot(int index) {
    const auto& saved = Global<SnapshotSlots>()._savedSnapshots;
    // Map entries stay where they are, so the pointer survives the filling of other slots, but
    // saving to the same slot changes what it shows.
    return saved.contains(index) ? &saved.at(index) : nullptr;
}

std::optional<Snapshot> GetDiffWithSavedSnapshot(int savedSnapshotIndex) {
    const Snapshot* before = GetSavedSnapshot(savedSnapshotIndex);
    // Checked first, so that an empty slot costs no new inventory.
    if (!before) return std::nullopt;
    const Snapshot now = CreateSnapshot();
    return Snapshot{now._timeStamp,
                    now._pTotalSceneObjects - before->_pTotalSceneObjects,
                    now._pTotalAssets - before->_pTotalAssets,
                    GetDifference(before->_textureInfos, now._textureInfos),
                    GetDifference(before->_shaderInfos, now._shaderInfos),
                    GetDifference(before->_audioInfos, now._audioInfos),
                    GetDifference(before->_meshInfos, now._meshInfos),
                    GetDifference(before->_materialInfos, now._materialInfos)};
}

}  // namespace AssetLogger
