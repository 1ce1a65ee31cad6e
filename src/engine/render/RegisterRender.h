/// Registers the drawing classes and file formats, and joins the frame.
#pragma once

namespace engine {

class Registry;

void RegisterRender(Registry& registry);

}  // namespace engine
