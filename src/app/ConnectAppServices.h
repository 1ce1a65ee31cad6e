/// Tells the save-data store and the timers of openings and closings, and the flow of the version.
#pragma once

namespace engine {
class Registry;
}

void ConnectAppServices(engine::Registry& registry);
