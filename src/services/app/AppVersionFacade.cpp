/*
 * Splits the build's version text at the dots and turns it into four numbers that can be compared;
 * "1.4.2" gives 1, 4, 2, 0.
 */
#include "services/app/AppVersionFacade.h"

#include "engine/base/Text.h"
#include "services/app/HearthelBuildInfo.h"

using namespace engine;

std::string AppVersionFacade::_pAppVersionString() { return HearthelBuildInfo::_pBundleVersion(); }

AppVersion AppVersionFacade::_pAppVersion() {
    std::array<int, 4> numbers{};
    const std::vector<std::string> pieces = Split(_pAppVersionString(), '.');
    if (pieces.size() > numbers.size()) return {};
    for (size_t i = 0; i < pieces.size(); ++i) {
        // An unreadable piece becomes -1 and fails like a negative number: "1.x" gives all zero,
        // not 1.0.0.0.
        numbers[i] = TryParseInt(pieces[i]).value_or(-1);
        if (numbers[i] < 0) return {};
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}
