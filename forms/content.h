// Embedded content named by the window's description.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include "record.h"

namespace forms {

QString resolveText(const TextSetting& setting);
QIcon embeddedIcon(std::string_view resource);
// Decoded once, when the window is built; a picture that cannot be decoded is a build fault.
QImage decodePicture(std::string_view resource);

}  // namespace forms
