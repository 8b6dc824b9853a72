#include "text_box.h"

namespace forms {

TextBox::TextBox(QWidget* parent, const QString& text, QColor backColor, QColor foreColor, bool locked, bool verticalBar)
    : QPlainTextEdit(parent), stored_(text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Straight into the document, unheard by the editor: it would lay the text out at once to
    // place its cursor, and the box is hidden. The layout waits for the box's first paint.
    document()->blockSignals(true);
    document()->setPlainText(shown);
    document()->blockSignals(false);
    setReadOnly(locked);
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, backColor);
        pal.setColor(group, QPalette::Text, foreColor);
    }
    setPalette(pal);
    document()->setDocumentMargin(1);
}

}  // namespace forms
