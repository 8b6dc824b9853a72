/*
 * Paints a picture at its own size, after an optional border of two nested one-pixel rings.
 */
#include "image_widget.h"

#include <QPainter>

namespace forms {
namespace {

void drawRing(QPainter& p, const QRect& r, QColor shadow, QColor light)
{
    p.setPen(shadow);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so the top-right and bottom-left corner pixels, shared by both pairs of lines,
    // end up light.
    p.setPen(light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

ImageWidget::ImageWidget(QWidget* parent, QImage picture, bool border)
    : QWidget(parent), picture_(std::move(picture)), border_(border)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (border_) {
        // A sunken edge: each ring shadowed above and left, lit below and right.
        drawRing(p, rect(), QColor(160, 160, 160), QColor(255, 255, 255));
        // One pixel further in: the rings fill pixels 0 and 1, and pictureOrigin starts the
        // picture at 2.
        drawRing(p, rect().adjusted(1, 1, -1, -1), QColor(105, 105, 105), QColor(227, 227, 227));
    }
    p.drawImage(pictureOrigin(), picture_);
}

}  // namespace forms
