// A multi-line text box: read-only for the user, yet scrollable and selectable; long lines
// wrap and only a vertical scroll bar is offered.
#pragma once

#include <QPlainTextEdit>

namespace forms {

class TextBox : public QPlainTextEdit {
public:
    TextBox(QWidget* parent, const QString& text, QColor backColor, QColor foreColor, bool locked, bool verticalBar);

    // The text as stored: the editor keeps its own copy without the CRs of CR LF.
    const QString& storedText() const { return stored_; }

private:
    QString stored_;
};

}  // namespace forms
