#include "content.h"

#include <QFile>
#include <QImageReader>
#include <stdexcept>
#include <string>

namespace forms {
namespace {

QString resourcePath(std::string_view resource)
{
    return QStringLiteral(":/") + QString::fromUtf8(resource.data(), qsizetype(resource.size()));
}

}  // namespace

QString resolveText(const TextSetting& setting)
{
    if (!setting.embedded)
        return QString::fromUtf8(setting.value.data(), qsizetype(setting.value.size()));
    QFile file(resourcePath(setting.value));
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("no embedded text " + std::string(setting.value));
    return QString::fromUtf8(file.readAll());
}

QImage decodePicture(std::string_view resource)
{
    QImageReader reader(resourcePath(resource), "jpeg");
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull())
        throw std::logic_error("picture " + std::string(resource) + " cannot be decoded: " +
                               reader.errorString().toStdString());
    // Drawn pixel for pixel: whatever density the file records plays no part.
    image.setDevicePixelRatio(1.0);
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace forms
