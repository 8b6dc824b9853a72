// An option button: a round marker and a caption that breaks onto further lines inside
// its box. The whole box takes the click; option buttons of one container exclude each other.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <vector>

#include "caption_painter.h"

namespace forms {

class OptionButton : public QAbstractButton {
public:
    OptionButton(QWidget* parent, const QString& caption, QColor backColor, QColor foreColor);

    // The options of the same container in tab order: the arrow keys move among them.
    void setGroup(const std::vector<OptionButton*>& group) { group_.assign(group.begin(), group.end()); }
    // The caption's lines as drawn, and the room they have.
    const CaptionBlock& captionBlock() const { return caption_.block(font(), captionRoom().width()); }
    QRect captionRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int markerSize() const;

    QColor backColor_;
    QColor foreColor_;
    CaptionCache caption_;
    std::vector<QPointer<OptionButton>> group_;
};

}  // namespace forms
