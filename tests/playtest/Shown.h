/// Reads the figures that the screens show, as a player sees them, each beside the state of the game that it stands
/// for. The screens are found by their class and their parts by the fields that the screens fill, not by layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One label or bar of a screen that is up.
struct Figure {
    std::string screen;  // the class of the screen
    std::string what;    // what it stands for, as "studs collected in the ride"
    std::string shown;   // the text as drawn; of a bar, the share of it that is filled, or "hidden"
    std::string meant;   // the same, as the state of the game gives it
    bool isShare = false;
};

/// Whether the figure reads as that text would: the same words and numbers, whatever separates thousands, whatever the
/// spacing or the case; of a bar, within a hundredth.
bool Reads(const Figure& figure, std::string_view meant);
inline bool Agrees(const Figure& figure) { return Reads(figure, figure.meant); }

/// What a text comes to once its tags, spaces, case and thousands separators are set aside.
std::string Plain(std::string_view text);

/// The figures of every screen up of these: the ride's HUD, the results, the garage, the missions, the upgrade of
/// cards and the leaderboard. Those of the results that the count of the rewards has yet to reach are left out.
std::vector<Figure> ShownFigures();

/// The screens that ShownFigures reads.
inline constexpr const char* ScreensRead[] = {"Screen_HUD",      "Screen_Results", "Screen_Start",
                                              "Screen_Missions", "Screen_Upgrade", "Screen_Leaderboard"};
