/// Declares the engine's classes that the widgets of this folder refer to.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Camera;
class ClipPlayer;
class Cubemap;
class Font;
class Image;
class Material;
class MeshRenderer;
class RawImage;
class RectTransform;
class Sprite;
class Text;
class Texture;
class WorldText;
}  // namespace engine
