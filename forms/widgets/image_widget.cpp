#include "image_widget.h"

#include <QPainter>

namespace forms {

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
        const QRect r = rect().adjusted(0, 0, -1, -1);
        // Outer and inner rings of a sunken edge: shadow above and left, light below and right.
        p.setPen(QColor(160, 160, 160));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        const QRect in = r.adjusted(1, 1, -1, -1);
        p.setPen(QColor(105, 105, 105));
        p.drawLine(in.topLeft(), in.topRight());
        p.drawLine(in.topLeft(), in.bottomLeft());
        p.setPen(QColor(227, 227, 227));
        p.drawLine(in.bottomLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomRight());
    }
    p.drawImage(pictureOrigin(), picture_);
}

}  // namespace forms
