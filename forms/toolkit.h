// What the runtime fixes about the toolkit so a window looks the same on every desktop:
// one style, one palette, fonts by pixel size, stored colours drawn exactly.
#pragma once

#include <QColor>
#include <QFont>

#include "record.h"

class QThreadPool;

namespace forms {

// The class defaults that are colours.
inline constexpr Colour kButtonFace = 0x00F0F0F0;
inline constexpr Colour kButtonText = 0x00000000;
inline constexpr Colour kWindowBackground = 0x00FFFFFF;
inline constexpr Colour kWindowText = 0x00000000;

// The class default font, which no control of this window keeps.
inline constexpr FontSetting kDefaultFont{"MS Sans Serif", 8.25, 400, 204};

inline QColor toQColor(Colour c) { return QColor(red(c), green(c), blue(c)); }

// The installed faces that stand in for the stored ones, so that texts break where the boxes were
// sized for, and the package that brings them.
inline constexpr const char* kStandInFaces[] = {"Liberation Sans", "Liberation Serif"};
inline constexpr const char* kStandInFacesPackage = "fonts-liberation2";

// Point sizes become pixel sizes at 96 dots per inch, whatever the screen reports.
int pixelSize(double points);
// The installed face that stands in for a stored face name.
QString resolvedFace(std::string_view face);
QFont toQFont(const FontSetting& font);

// Sets the style and palette once, before the first control is made.
void prepareToolkit();

// The threads that work beside this one while the window is built. Three are enough: the
// largest picture takes one and the other ten share two, so the build waits for the largest
// alone; more only cost memory. With one core there is one.
QThreadPool& workerThreads();

// Starts reading the desktop's font configuration on a worker thread, before the toolkit
// starts: the toolkit would read it at its first text, on this thread, and no other step of
// its start takes as long. The configuration is the process's; the font list and faces that
// the toolkit makes of it stay on this thread, made on first use.
void readFontConfigurationAhead();

}  // namespace forms
