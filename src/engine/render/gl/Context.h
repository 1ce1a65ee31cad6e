/// The graphics library's header, for the engine's own use.
#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

/// False once the device has shut down, which took every GL object with it.
bool HasContext();

}  // namespace engine::gl
