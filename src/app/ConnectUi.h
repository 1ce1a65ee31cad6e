/// Connects the screen framework to the folders below it.
#pragma once

namespace engine {
class Registry;
}

void ConnectUi(engine::Registry& registry);
