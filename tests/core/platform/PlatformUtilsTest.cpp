/*
 * Pins the Android device identity and the scene lookup. A fake host supplies the ids and the path
 * of the hardware address file. Expected identities are built by hashing the source that should
 * have been chosen.
 */
#include "core/platform/PlatformUtils.h"

#include "core/files/FileHelper.h"
#include "core/platform/AndroidHost.h"
#include "support/EngineTest.h"

using namespace TavrinEngine;
using namespace AndroidUtils;

namespace {

struct Phone : AndroidHost {
    std::optional<std::string> GetDeviceId() override { return deviceId; }
    std::string GetAndroidId() override { return "android"; }
    std::filesystem::path HardwareAddressFile() override { return addressFile; }

    std::optional<std::string> deviceId;
    std::filesystem::path addressFile;
};

class PlatformUtils : public EngineTest {
    void Configure(engine::Options& options) override { options.resourceFolders.push_back(DataFolder() / "resources"); }
};

TEST_F(PlatformUtils, DeviceIdentityFallsBackInOrder) {
    // A known digest is checked first, because the later expectations call the same GetMd5Hash and
    // would agree with it even if it were wrong.
    EXPECT_EQ(GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    auto owned = std::make_unique<Phone>();
    // The host is moved into Install below, so this reference is how the test keeps changing it
    // afterwards.
    Phone& phone = *owned;
    AndroidHost::Install(std::move(owned));
    phone.addressFile = DataFolder() / "address";
    EXPECT_EQ(GetDeviceUniqueIdentifier_ReadPhoneState(true), GetMd5Hash(std::string(32, '0')));

    FileHelper::WriteTextFile(phone.addressFile, "0a:1b\n");
    // With no device id the flag decides: false takes the Android id, true the hardware address,
    // where 0a:1b and its line break become 0a1b.
    const std::tuple<std::optional<std::string>, bool, const char*> cases[] = {{"phone", false, "phone"},
                                                                               {std::nullopt, false, "android"},
                                                                               {std::nullopt, true, "0a1b"},
                                                                               {"", false, "0a1b"},
                                                                               {"", true, "android"}};
    for (const auto& [deviceId, oldBehaviour, source] : cases) {
        phone.deviceId = deviceId;
        EXPECT_EQ(GetDeviceUniqueIdentifier_ReadPhoneState(oldBehaviour), GetMd5Hash(source)) << source;
    }
}

TEST_F(PlatformUtils, SceneNamesMatchWholeAndLiterally) {
    FileHelper::WriteTextFile(DataFolder() / "resources/scenes/SideAlley.json", "{}");
    Restart();
    EXPECT_TRUE(Extensions::IsSceneInBuild("SideAlley"));
    // Side.lley would match SideAlley as a regular expression and ( is not a valid one, so names
    // have to be compared as plain text.
    for (const char* other : {"Alley", "Side", "Side.lley", "("})
        EXPECT_FALSE(Extensions::IsSceneInBuild(other)) << other;
}

}  // namespace
