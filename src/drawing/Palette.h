#pragma once

// The game's colours: the seven drawing colours (lines, point markers, colour
// buttons, collection pictures) and the few colours of the squared paper and the
// interface. Used by the layouts, the field and the line renderers.
//
// The drawing colours differ in lightness as well as in hue so that a child with
// red-green colour blindness can still tell them apart: red is dark, orange
// and yellow are light, green is a deep mid green, cyan light, blue dark, violet
// mid. tools/palette/check_palette.py reads this file and checks the distances
// under simulated deuteranopia, protanopia and tritanopia; run it after any change.

struct PaletteColor {
    unsigned char r, g, b;
};

// Indexed by ColorIndex: Red, Orange, Yellow, Green, Cyan, Blue, Violet.
inline constexpr PaletteColor kDrawingPalette[7] = {
    {0x9A, 0x05, 0x04},  // Red
    {0xF2, 0x5B, 0x00},  // Orange
    {0xFD, 0xBA, 0x00},  // Yellow
    {0x2A, 0x73, 0x4C},  // Green
    {0x31, 0xB5, 0xB1},  // Cyan
    {0x04, 0x30, 0x91},  // Blue
    {0xA1, 0x57, 0xD4},  // Violet
};

// Coordinate labels are thin text on white paper: the light colours are darkened
// here so the numbers stay readable, while the hue still says which line they belong to.
inline constexpr PaletteColor kDrawingTextPalette[7] = {
    {0x9A, 0x05, 0x04},  // Red
    {0xC4, 0x48, 0x00},  // Orange
    {0xA8, 0x78, 0x00},  // Yellow
    {0x2A, 0x73, 0x4C},  // Green
    {0x1A, 0x80, 0x7D},  // Cyan
    {0x04, 0x30, 0x91},  // Blue
    {0x84, 0x3F, 0xB8},  // Violet
};

// Squared paper: a warm white sheet with pale blue rulings, like a school notebook.
inline constexpr PaletteColor kPaperColor = {0xFF, 0xFD, 0xF7};
inline constexpr PaletteColor kGridLineColor = {0xBF, 0xD9, 0xEE};
// Axes and their numbers: dark slate, clearly stronger than the rulings.
inline constexpr PaletteColor kAxisColor = {0x3A, 0x4A, 0x63};
inline constexpr PaletteColor kTextDarkColor = {0x26, 0x30, 0x40};
// Buttons and highlights; the same sky blue as the sprites' button backgrounds.
inline constexpr PaletteColor kAccentColor = {0x4C, 0x9A, 0xFF};
inline constexpr PaletteColor kAccentDarkColor = {0x2C, 0x6F, 0xD1};
// Screen behind an open panel or dialog (drawn with partial opacity).
inline constexpr PaletteColor kDimColor = {0x1B, 0x23, 0x33};
