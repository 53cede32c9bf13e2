#pragma once

#include "desktoppreferences.h"

#include <QPalette>

// The contrast ratio of two colours as the web's accessibility guidelines
// define it, from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor &one, const QColor &other);

// The ratio each text of a palette keeps against its background: 4.5, or 7
// where the user asked for higher contrast.
double contrastAsked(const Appearance &appearance);

// The palette of Pausa's windows: the desktop's own, turned dark or light
// where the user asked for the other, its backgrounds made white or black
// for higher contrast, and every text (the highlighted one included) moved
// apart from its background until it keeps the ratio asked. The desktop's
// palette comes back unchanged where it already is all that.
QPalette paletteFor(const QPalette &desktops, const Appearance &appearance);

// Pausa's windows follow the desktop's appearance from the moment the first
// of them is shown: the application's palette is set then, before its first
// paint, and again whenever the desktop changes.
void followDesktopAppearance();
