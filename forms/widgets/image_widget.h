// A picture box: the picture at one picture pixel per screen pixel from the top-left,
// inside a two-pixel sunken border when it has one. Never scaled, whatever density it records.
#pragma once

#include <QImage>
#include <QWidget>

namespace forms {

class ImageWidget : public QWidget {
public:
    static constexpr int kBorder = 2;

    ImageWidget(QWidget* parent, QImage picture, bool border);
    const QImage& picture() const { return picture_; }
    QPoint pictureOrigin() const { return border_ ? QPoint(kBorder, kBorder) : QPoint(0, 0); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    bool border_;
};

}  // namespace forms
