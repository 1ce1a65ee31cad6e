/// Checks a flow chart's text when it loads, so that a wrong name shows at start-up with its file and line.
#pragma once

#include <string>

#include "core/json/JsonData.h"

namespace engine {
class TextAsset;
}

/// Logs an error for each start location, link target, loading location or screen that the chart names but lacks.
/// `document` is what the chart reads from the text: null when that failed, which has been reported. Text that holds
/// a flow variable's mark (`flowVarPrefix`) is only known in play, and is passed over. A sub-flow may lack a start
/// location, since the block that enters it may give one; its loading locations are those of the chart it enters.
void CheckFlowChart(const engine::TextAsset& source, const JsonPtr& document, const std::string& flowVarPrefix,
                    bool isSubFlow);
