/// Facts about this build, from the KEY=VALUE lines of the text resource "BuildInfo".
#pragma once

#include <optional>
#include <string>
#include <vector>

/// Nothing is trimmed, the first line with a key wins, and a value ends at a second '='.
class HearthelBuildInfo {
public:
    /// Loads the resource unless a record is loaded. Every read does so too.
    static void Initialize();
    /// Replaces the record.
    static void Initialize(const std::string& text);
    /// None before the first load.
    static std::optional<std::string> GetData();

    /// The default also stands for an empty value.
    static std::string GetVar(const std::string& key, const std::string& defaultValue = {});
    /// The rest of the first define that starts with the partial key: "LEVEL_" finds "3" in "DEMO LEVEL_3".
    static std::string GetDefine(const std::string& partialKey, const std::string& defaultValue = {});

    static std::string _pBundleId() { return GetVar("BUNDLE_ID"); }
    static std::string _pProjectCode() { return GetVar("PROJECT_CODE", "VEXNOR"); }
    static std::string _pBuildId() { return GetVar("BUILD_ID", "Internal"); }
    static std::string _pBundleVersion() { return GetVar("BUNDLE_VERSION", "0"); }
    static std::string _pBuildDate() { return GetVar("BUILD_DATE", "1985-08-26 01:20:00"); }
    static std::string _pBambooVersion() { return GetVar("BAMBOO_VERSION", "0"); }
    static std::string _pProject() { return GetVar("PROJECT", "VEXNOR"); }
    static std::string _pTitle() { return GetVar("TITLE", "Project Title"); }
    static std::string _pPlatform() { return GetVar("PLATFORM", "Web"); }
    static std::string _pOsVersion() { return GetVar("OS_VERSION"); }
    static std::string _pVersion() { return GetVar("VERSION", "0"); }
    static std::string _pDeviceCapabilities() { return GetVar("DEVICE_CAPS"); }
    static std::string _pColour() { return GetVar("COLOR", "#000"); }
    static std::string _pCertificate() { return GetVar("CERTIFICATE"); }
    static std::string _pAppName() { return GetVar("APP_NAME", "VEXNOR"); }
    static std::string _pExportFormat() { return GetVar("EXPORT_FORMAT"); }
    static std::string _pDefines() { return GetVar("DEFINES"); }

    /// By default the screen's size at the first read; 0 for a value that is no number.
    static int _pWidth();
    static int _pHeight();
    static bool _pSplitApk();
    static bool _pWantAab();
    static bool _pWantBitcode();
    static std::vector<std::string> _pLanguages();
    static std::vector<std::string> GetLanguages(const std::string& defaultLanguage);
};
