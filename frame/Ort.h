// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the controls of both windows stand, in twips (15 twips make one pixel at 96 DPI): shared by
// the desktop windows and the web page, so that both draw the frame alike.

// A place in twips: left, top, width, height.
struct Twips {
    int links;
    int oben;
    int breite;
    int hoehe;
};

// Every control's place at the start size, in one table. f is a field (0 on the right), i a button's
// source field, r and c a cell's row and column, z a row of the count dialog.
namespace Ort {
// 15 twips make one pixel at 96 DPI; from there, the platform scales.
constexpr int kTwipsJePixel = 15;
constexpr int pixel(int twips)
{
    return twips / kTwipsJePixel;
}

// The main window: its client area, and where it first opens on the screen.
constexpr Twips fenster{1185, 3990, 13215, 4770};
constexpr Twips stein(int f, int r, int c)
{
    return {10080 - 3120 * f + 240 * c, 960 + 240 * r, 255, 255};
}
constexpr Twips zahl(int f)
{
    return {10800 - 3120 * f, 3480, 735, 375};
}
constexpr Twips mehrWeniger(int f)
{
    return {11520 - 3120 * f, 3480, 255, 375};
}
// The up arrow takes the upper half of the spin buttons' height in pixels, the down arrow the rest.
constexpr int mehrWenigerOben(int hoehe)
{
    return hoehe / 2;
}
// The least side of a button beside the frame that a finger works, in pixels at 96 DPI, CSS pixels
// in the page.
constexpr int kFingerPixel = 44;
// Where a finger lands on either arrow: a square of this side at the start size, reaching right of
// the arrow and away from the seam between the two, which stays where they meet. 24 CSS pixels, the
// least target a finger is given (WCAG 2.5.8), on a 1024-pixel-wide screen.
constexpr int kPfeilZielPixel = 21;
constexpr Twips bndln(int i)
{
    return {9480 - 3120 * i, 2400, 495, 255};
}
constexpr Twips entBndln(int i)
{
    return {9480 - 3120 * (i - 1), 1680, 495, 255};
}
constexpr Twips aktivFarbe(int i)
{
    return {6600 - 240 * i, 480, 255, 255};
}

// The count dialog: its client area and its controls.
constexpr Twips vernd{0, 0, 3180, 2520};
constexpr Twips verndOpt(int z)
{
    return {240, 480 + 480 * z, 255, 255};
}
constexpr Twips verndOp(int z)
{
    return {600, 480 + 480 * z, 1095, 255};
}
constexpr Twips verndAnz(int z)
{
    return {1800, 480 + 480 * z, 615, 285};
}
constexpr Twips verndOK{840, 1920, 855, 375};
// The title bar that the page draws over its dialog; on the desktop the window manager draws it.
constexpr int kTitelleistePixel = 22;
}  // namespace Ort
