#include "textbox.h"

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{ }

void TextBox::setSelStart(int start)
{
    deselect();
    setCursorPosition(start);
}

void TextBox::setSelLength(int length)
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    setSelection(start, length);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    // Let the box settle its own selection first, so that ours is the last word.
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}
