// The window itself: its caption, its client area and its background picture.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace forms {

class FormWidget : public QWidget {
public:
    FormWidget(const QString& caption, QSize clientSize, QColor backColor);
    // Given once the window's controls are made, so that they are made while it decodes.
    void setPicture(QImage picture) { picture_ = std::move(picture); }

    // The controls that take the focus, in rising tab order; Tab walks them and nothing else.
    void setTabOrder(const std::vector<QWidget*>& order) { tabOrder_.assign(order.begin(), order.end()); }
    const std::vector<QPointer<QWidget>>& tabOrder() const { return tabOrder_; }
    QWidget* firstInTabOrder() const;
    // Work for the event loop's first idle moment after the window's first frame.
    void afterFirstFrame(std::function<void()> work) { afterFirstFrame_ = std::move(work); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QImage picture_;
    std::function<void()> afterFirstFrame_;
    QColor backColor_;
    std::vector<QPointer<QWidget>> tabOrder_;   // a destroyed control drops out
};

}  // namespace forms
