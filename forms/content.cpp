#include "content.h"

#include <QFile>
#include <QPixmap>
#include <QResource>
#include <QSysInfo>
#include <QThreadPool>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "toolkit.h"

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

namespace {

quint32 littleEndian(const QByteArray& d, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | uchar(d[at + i]);
    return v;
}

// One image of an icon file: a palette of 2, 16 or 256 colours and a transparency mask, rows
// from the bottom up. Null for any other form.
QImage iconImage(const QByteArray& d, qsizetype at, qsizetype size)
{
    if (at < 0 || size < 40 || at + size > d.size() || littleEndian(d, at, 4) != 40)
        return {};
    const int w = int(littleEndian(d, at + 4, 4)), h = int(littleEndian(d, at + 8, 4)) / 2;
    const int bits = int(littleEndian(d, at + 14, 2));
    int colours = int(littleEndian(d, at + 32, 4));
    if (colours == 0)
        colours = 1 << bits;
    if ((bits != 1 && bits != 4 && bits != 8) || littleEndian(d, at + 16, 4) != 0 || w <= 0 || h <= 0 || w > 256 ||
        h > 256 || colours > (1 << bits))
        return {};
    const qsizetype palette = at + 40, colourRow = (w * bits + 31) / 32 * 4, maskRow = (w + 31) / 32 * 4;
    const qsizetype pixels = palette + 4 * colours, mask = pixels + colourRow * h;
    if (mask + maskRow * h > at + size)
        return {};
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const qsizetype row = pixels + colourRow * (h - 1 - y), maskAt = mask + maskRow * (h - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int bit = x * bits;
            const int index = (uchar(d[row + bit / 8]) >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
            const bool clear = (uchar(d[maskAt + x / 8]) >> (7 - x % 8)) & 1;
            const qsizetype c = palette + 4 * qMin(index, colours - 1);
            out[x] = clear ? 0 : qRgb(uchar(d[c + 2]), uchar(d[c + 1]), uchar(d[c]));
        }
    }
    return image;
}

}  // namespace

QIcon embeddedIcon(std::string_view resource)
{
    // Read here into 32-bit pixels the toolkit takes as they are; its own reader builds each
    // image from a palette and a separate mask, which costs more than the whole icon is worth.
    // Of images of one size the one with the most colours stands.
    const QByteArray d = resourceBytes(resource);
    const int count = d.size() >= 6 ? int(littleEndian(d, 4, 2)) : 0;
    std::vector<std::pair<int, QImage>> chosen;  // bits per pixel, image
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= d.size(); ++i) {
        const qsizetype entry = 6 + 16 * i;
        QImage image = iconImage(d, littleEndian(d, entry + 12, 4), littleEndian(d, entry + 8, 4));
        if (image.isNull())
            return QIcon(resourcePath(resource));
        const int bits = int(littleEndian(d, entry + 6, 2));
        auto same = std::find_if(chosen.begin(), chosen.end(), [&](auto& c) { return c.second.size() == image.size(); });
        if (same == chosen.end())
            chosen.emplace_back(bits, std::move(image));
        else if (bits > same->first)
            *same = {bits, std::move(image)};
    }
    QIcon icon;
    for (const auto& [bits, image] : chosen)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

namespace {

// The whole pages of bytes the program carries and reads once: given back after that use, they
// would be read again from the program's file should anything touch them.
void handBack(const QByteArray& carried)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = (std::uintptr_t(carried.constData()) + page - 1) / page * page;
    const auto end = (std::uintptr_t(carried.constData()) + std::uintptr_t(carried.size())) / page * page;
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

QImage decodeJpeg(const QByteArray& bytes, std::string_view resource)
{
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

}  // namespace

QImage decodePicture(std::string_view resource)
{
    // Read where the program carries it, unless it is stored compressed: no copy to hold.
    const QResource stored(resourcePath(resource));
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression)
        return decodeJpeg(resourceBytes(resource), resource);
    const auto carried = QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()), stored.size());
    QImage picture = decodeJpeg(carried, resource);
    handBack(carried);
    return picture;
}

PictureDecodes::PictureDecodes(const std::vector<std::string_view>& resources) : resources_(resources)
{
    for (std::string_view resource : resources_) {
        auto decode = std::make_shared<std::packaged_task<QImage()>>([resource] { return decodePicture(resource); });
        pictures_.push_back(decode->get_future());
        workerThreads().start([decode] { (*decode)(); });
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
