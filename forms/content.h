// Embedded content named by the window's description.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <future>
#include <vector>

#include "record.h"

namespace forms {

QString resolveText(const TextSetting& setting);
QIcon embeddedIcon(std::string_view resource);
// Decoded once, when the window is built; a picture that cannot be decoded is a build fault.
QImage decodePicture(std::string_view resource);

// The pictures of a window, decoded side by side on worker threads from the moment it is
// made; each is decoded once. With one core the decodes simply run one after another.
class PictureDecodes {
public:
    explicit PictureDecodes(const std::vector<std::string_view>& resources);
    // Waits for that picture; a fault in decoding it is raised here. Each is taken once.
    QImage take(std::string_view resource);

private:
    std::vector<std::string_view> resources_;
    std::vector<std::future<QImage>> pictures_;
};

}  // namespace forms
