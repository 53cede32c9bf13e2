#pragma once

#include <QLineEdit>

// A single-line text box that tells when it has received the focus, and
// whose selection is set as a start and a length in characters.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent);

    void setSelStart(int start);
    void setSelLength(int length);

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
};
