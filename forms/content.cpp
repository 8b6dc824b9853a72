#include "content.h"

#include <QFile>
#include <QSysInfo>
#include <QThreadPool>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace forms {
namespace {

QString resourcePath(std::string_view resource)
{
    return QStringLiteral(":/") + QString::fromUtf8(resource.data(), qsizetype(resource.size()));
}

QByteArray resourceBytes(std::string_view resource)
{
    QFile file(resourcePath(resource));
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("no embedded content " + std::string(resource));
    return file.readAll();
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpOnJpegError(j_common_ptr decoder)
{
    auto* errors = reinterpret_cast<JpegErrors*>(decoder->err);
    decoder->err->format_message(decoder, errors->message);
    std::longjmp(errors->jump, 1);
}

}  // namespace

QString resolveText(const TextSetting& setting)
{
    if (!setting.embedded)
        return QString::fromUtf8(setting.value.data(), qsizetype(setting.value.size()));
    return QString::fromUtf8(resourceBytes(setting.value));
}

QIcon embeddedIcon(std::string_view resource) { return QIcon(resourcePath(resource)); }

QImage decodePicture(std::string_view resource)
{
    const QByteArray bytes = resourceBytes(resource);
    // Decoded by libjpeg straight into the picture's rows, in the layout the painter draws from.
    // The picture lives behind a pointer set before the jump point, so a long jump finds it intact.
    auto picture = std::make_unique<QImage>();
    jpeg_decompress_struct decoder;
    JpegErrors errors;
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpOnJpegError;
    errors.manager.output_message = [](j_common_ptr) {};   // warnings are for files we do not carry
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&decoder);
        throw std::logic_error("picture " + std::string(resource) + " cannot be decoded: " + errors.message);
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&decoder);
    // Drawn pixel for pixel: whatever density the file records plays no part.
    *picture = QImage(int(decoder.output_width), int(decoder.output_height), QImage::Format_RGB32);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = picture->scanLine(int(decoder.output_scanline));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return std::move(*picture);
}

PictureDecodes::PictureDecodes(const std::vector<std::string_view>& resources) : resources_(resources)
{
    for (std::string_view resource : resources_) {
        auto decode = std::make_shared<std::packaged_task<QImage()>>([resource] { return decodePicture(resource); });
        pictures_.push_back(decode->get_future());
        QThreadPool::globalInstance()->start([decode] { (*decode)(); });
    }
}

QImage PictureDecodes::take(std::string_view resource)
{
    const auto at = std::find(resources_.begin(), resources_.end(), resource);
    if (at == resources_.end())
        throw std::logic_error("picture " + std::string(resource) + " was not asked for");
    return pictures_[std::size_t(at - resources_.begin())].get();
}

}  // namespace forms
