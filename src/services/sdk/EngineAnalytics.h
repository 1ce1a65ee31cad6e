/// The engine's own analytics service, and the stand-in for it that only keeps a journal.
#pragma once

namespace EngineAnalytics {

void SetEnabled(bool isEnabled);
/// Whether it starts once it is switched on, or waits for ResumeInitialization.
bool InitializesOnStartup();
void SetInitializesOnStartup(bool isAutomatic);
void ResumeInitialization();

}  // namespace EngineAnalytics
