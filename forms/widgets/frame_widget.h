// A frame: an opaque box in its back colour with an etched border and a caption on it.
#pragma once

#include <QWidget>

namespace forms {

class FrameWidget : public QWidget {
public:
    FrameWidget(QWidget* parent, const QString& caption, QColor backColor, QColor foreColor);
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor backColor_;
    QColor foreColor_;
};

}  // namespace forms
