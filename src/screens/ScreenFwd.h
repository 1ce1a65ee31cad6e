/// Declares the widgets that screens refer to.
#pragma once

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class ClipPlayer;
class GridLayout;
class Image;
class ParticleSystem;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine

class AAchievement;
class AchievementButton;
class AMission;
class BlindBagController;
class EquipSlotButton;
class EquipSlotButtonMainMenu;
class MissionButton;
class Module;
class ModuleButton;
class UIGyroController;
