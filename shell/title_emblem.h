// The title's emblem: seven shaded balls, one of each piece colour and a
// grey one in the middle. The title draws it on the screen, and the icon
// tool paints the desktop icons from the same table.
#pragma once

struct TitleBall {
  int x, y;    // centre on the 640x480 screen
  int dark;    // the ball's rim colour
  int bright;  // its lit face
};

inline constexpr TitleBall TitleEmblem[] = {{285, 180, 1, 9},  {355, 180, 2, 10}, {390, 240, 3, 11},
                                            {355, 300, 4, 12}, {285, 300, 5, 13}, {250, 240, 6, 14},
                                            {320, 240, 8, 7}};

// The rim's radius; the lit face lies up and left of the centre, and the
// highlight, in white, further that way.
inline constexpr int BallRadius = 27;
inline constexpr int FaceRadius = 20, FaceOffset = 3;
inline constexpr int HighlightRadius = 7, HighlightOffset = 8;
inline constexpr int HighlightColor = 15;
