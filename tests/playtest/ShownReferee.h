/// Holds every figure that a screen shows against the state of the game that it stands for, frame by frame.
#pragma once

#include <map>
#include <string>

class Driver;

/// Throws Stuck, with both values, when a label or a bar of a screen reads otherwise than the state that it stands
/// for, frame after frame. The driver calls it after each launch.
void RefereeWhatIsShown(Driver& driver);
/// By screen, the figures found to agree with the game, over the whole run.
const std::map<std::string, int>& FiguresCheckedSoFar();
/// Prints how many figures of each screen were checked, and throws Stuck unless each of the screens that the referee
/// reads had some.
void ExpectEveryScreenChecked();
