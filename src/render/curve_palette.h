#pragma once

#include <vector>

// The colours new curves take: a fixed palette of clearly distinct colours, instead of
// colours drawn at random, which could vanish on the background (pale yellow on white) or
// repeat a neighbour (two close greens). Colours are 24-bit RGB with red in the low byte.

// WCAG 2 figures: relative luminance from 0 (black) to 1 (white), and the contrast ratio of
// two colours from 1 to 21.
double RelativeLuminance(int colour);
double ContrastRatio(int first, int second);

// Curves need at least this contrast against the background to stand out.
inline constexpr double MinCurveContrast = 3;

// Two colours closer than this (a weighted RGB distance, 0 to about 765) read as the same
// curve colour. Palette colours lie at least twice as far apart, so a colour is near at
// most one of them.
inline constexpr double SameColourDistance = 40;
double ColourDistance(int first, int second);

// The palette, in the order new curves take it.
const std::vector<int>& CurvePalette();

// count colours for new curves on the background: the palette colours with enough contrast
// against it, in palette order, skipping those near a colour in taken (the curves already
// there) and those given before in the same call. Once every usable colour is taken, the
// ones taken least often come again. Never empty for count >= 1: black or white always has
// enough contrast.
std::vector<int> NewCurveColours(const std::vector<int>& taken, int background, int count);
