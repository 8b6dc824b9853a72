// A label: an opaque box with an optional single-line border and its caption laid out inside,
// from the top-left, cut at the bottom. It never scrolls and never takes the focus.
#pragma once

#include <QWidget>

#include "caption_painter.h"

namespace forms {

class LabelWidget : public QWidget {
public:
    LabelWidget(QWidget* parent, const QString& caption, QColor backColor, QColor foreColor, bool border);

    const QString& caption() const { return caption_.text(); }
    const CaptionBlock& captionBlock() const { return caption_.block(font(), captionRoom().width()); }
    // The room inside the border.
    QRect captionRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CaptionCache caption_;
    QColor backColor_;
    QColor foreColor_;
    bool border_;
};

}  // namespace forms
