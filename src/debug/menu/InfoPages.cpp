/*
 * Turns facts about the version, the build and the device into labelled lines of text for the
 * debug pages. Each text function gathers its values when it is called and joins them through
 * Lines, and the page constructors at the end hand these functions to their pages. The system page
 * also leads to two pages of its own, one that switches the quality level and one that shows the
 * device's scores.
 */
#include "debug/menu/InfoPages.h"

#include "engine/base/Text.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Input.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "flow/startup/FirstLaunchChecker.h"
#include "services/app/AppVersionFacade.h"
#include "services/app/HearthelBuildInfo.h"

using namespace engine;
using TavrinEngine::FirstLaunchChecker;

namespace {

// The constructor is a template and not explicit, so a braced list can mix texts, numbers and
// flags. The value becomes text at once, and nothing refers to it afterwards.
struct Fact {
    template <class T>
    Fact(const char* label, const T& value) : line(label + ToText(value)) {}

    std::string line;
};

// Every line gets the line end, the last one included. Two facts with "\n" give "A: 1\nB: 2\n".
std::string Lines(std::initializer_list<Fact> facts, std::string_view lineEnd = TavrinDebugMenu::NEW_LINE) {
    std::string text;
    for (const Fact& fact : facts) text.append(fact.line).append(lineEnd);
    return text;
}

// On the first launch the version stands alone with a mark, as in "Version: 1.4 (FIRST LAUNCH)".
// On later launches the version and time of the first one follow on their own lines.
std::string VersionText() {
    const std::string version = AppVersionFacade::_pAppVersionString();
    if (FirstLaunchChecker::_pIsFirstLaunch()) return "Version: " + version + " (FIRST LAUNCH)\n";
    return Lines({{"Version: ", version},
                  {"First Launch Version: ", FirstLaunchChecker::_pFirstLaunchVersion()},
                  {"First Launch Time: ", FirstLaunchChecker::_pFirstLaunchTime()}},
                 "\n");
}

// Lines are in alphabetical order of their labels.
std::string BuildText() {
    using Build = HearthelBuildInfo;
    return Lines({{"AppName: ", Build::_pAppName()},
                  {"BambooVersion: ", Build::_pBambooVersion()},
                  {"BuildDate: ", Build::_pBuildDate()},
                  {"BuildId: ", Build::_pBuildId()},
                  {"BundleId: ", Build::_pBundleId()},
                  {"BundleVersion: ", Build::_pBundleVersion()},
                  {"Certificate: ", Build::_pCertificate()},
                  {"Defines: ", Build::_pDefines()},
                  {"DeviceCapabilities: ", Build::_pDeviceCapabilities()},
                  {"OsVersion: ", Build::_pOsVersion()},
                  {"Platform: ", Build::_pPlatform()},
                  {"ProjectCode: ", Build::_pProjectCode()},
                  {"SplitApk: ", Build::_pSplitApk()},
                  {"Title: ", Build::_pTitle()},
                  {"Version: ", Build::_pVersion()}});
}

// In both columns, the capabilities are those of OpenGL ES 3.0, which is all that the engine asks for.
std::string DeviceText() {
    const DeviceInfo& device = Device();
    const GraphicsDeviceInfo graphics = Graphics::DeviceInfo();
    // Capabilities are not probed one by one. They follow from this single flag, so without
    // graphics they read as missing.
    const bool hasGraphics = Graphics::IsAvailable();
    return Lines({{"DeviceModel: ", device.model},
                  {"DeviceName: ", device.name},
                  {"DeviceType: ", device.type},
                  {"MaxTextureSize: ", graphics.maxTextureSize},
                  {"NpotSupport: ", hasGraphics ? "Full" : "None"},
                  {"OperatingSystem: ", device.operatingSystem},
                  {"ProcessorCount: ", device.processorCount},
                  {"ProcessorType: ", device.processorType},
                  {"SystemMemorySize: ", device.systemMemory},
                  {"SupportedRenderTargetCount: ", graphics.maxRenderTargets},
                  {"Supports3DTextures: ", hasGraphics},
                  {"SupportsAccelerometer: ", Input::HasGyroscope()},  // one tilt sensor stands for both
                  {"SupportsComputeShaders: ", false},
                  {"SupportsGyroscope: ", Input::HasGyroscope()}});
}

// The right-hand column, shown beside DeviceText. The entries given as plain false or UNKNOWN_ID
// are fixed and do not depend on the device.
std::string GraphicsText() {
    constexpr int UNKNOWN_ID = 0;  // OpenGL ES tells only names
    constexpr int ES3_SHADER_LEVEL = 30;
    const GraphicsDeviceInfo graphics = Graphics::DeviceInfo();
    const bool hasGraphics = Graphics::IsAvailable();
    return Lines({{"SupportsImageEffects: ", hasGraphics},
                  {"SupportsLocationService: ", false},
                  {"SupportsRenderTextures: ", hasGraphics},
                  {"SupportsRenderToCubemap: ", hasGraphics},
                  {"SupportsShadows: ", hasGraphics},
                  {"SupportsSparseTextures: ", false},
                  {"SupportsVibration: ", Vibrator::HasMotor()},
                  {"GraphicsDeviceID: ", UNKNOWN_ID},
                  {"GraphicsDeviceName: ", graphics.name},
                  {"GraphicsDeviceType: ", hasGraphics ? "OpenGL ES" : "None"},
                  {"GraphicsDeviceVendor: ", graphics.vendor},
                  {"GraphicsDeviceVendorID: ", UNKNOWN_ID},
                  {"GraphicsDeviceVersion: ", graphics.version},
                  {"GraphicsMemorySize: ", Device().graphicsMemory},
                  {"GraphicsMultiThreaded: ", false},
                  {"GraphicsShaderLevel: ", hasGraphics ? ES3_SHADER_LEVEL : 0}});
}

// The current level is read inside the text function, so each call names the level set at that
// moment.
std::shared_ptr<TavrinDebugMenu> QualityPage() {
    const auto page = std::make_shared<TavrinDebugMenu>("QUALITY");
    page->AddInfoTextFunction([] { return "Level:\t" + Quality::Current().name; }, true);
    // Each button takes its number when it is created, so three names give 0, 1 and 2. SetLevel
    // receives that number, which ties the buttons to the order of Names().
    int level = 0;
    for (const std::string& name : Quality::Names())
        page->AddButton(name, [index = level++] { Quality::SetLevel(index); });
    return page;
}

}  // namespace

TavrinDebugMenu_MainMenu::TavrinDebugMenu_MainMenu(std::string menuName) : TavrinDebugMenu(std::move(menuName)) {
    AddInfoTextFunction(VersionText, false);
}

TavrinDebugMenu_BuildInfo::TavrinDebugMenu_BuildInfo(std::string menuName) : TavrinDebugMenu(std::move(menuName)) {
    AddInfoTextFunction(BuildText, false);
}

// The first function fills one column and the second the other. The quality and analyser pages
// hang below this one as page buttons.
TavrinDebugMenu_SystemInfo::TavrinDebugMenu_SystemInfo(std::string menuName)
    : TavrinDebugMenu_TwoInfoColumns(std::move(menuName)) {
    AddInfoTextFunction(DeviceText, GraphicsText, false);
    AddPageButton(QualityPage());

    const auto scores = std::make_shared<TavrinDebugMenu>("DEVICE ANALYSER");
    // The scores live in this page's analyser, not in the page that shows them, so this page must
    // be alive whenever the text is asked for.
    scores->AddInfoTextFunction([self = Ref(this)] { return self->GetScoresText(); }, true);
    AddPageButton(scores);
}

// The first call creates the analyser and calculates the scores. Later calls only read them, so
// the figures stay the same for the life of the page.
std::string TavrinDebugMenu_SystemInfo::GetScoresText() {
    if (!analyser) analyser.emplace().CalculateScores();
    // The last score is added outside Lines, so no line end follows it.
    return Lines({{"OVERALL SCORE: ", ToInt(analyser->_pOverallScore())},
                  {"Processor Score: ", ToInt(analyser->_pProcessorScore())},
                  {"RAM Score: ", ToInt(analyser->_pRAMScore())}}) +
           "Graphics RAM Score: " + ToText(ToInt(analyser->_pGraphicsRAMScore()));
}
