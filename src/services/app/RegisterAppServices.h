/// Tells the engine of the services that follow the application's life and time.
#pragma once

namespace engine {
class Registry;
}

void RegisterAppServices(engine::Registry& registry);
