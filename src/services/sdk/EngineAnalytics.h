/// Stands in for the engine's own analytics service: it only notes in the journal what it is asked to do.
#pragma once

namespace EngineAnalytics {

void SetEnabled(bool isEnabled);
/// Whether it starts once it is switched on, or waits for ResumeInitialization.
bool InitializesOnStartup();
void SetInitializesOnStartup(bool isAutomatic);
void ResumeInitialization();

}  // namespace EngineAnalytics
