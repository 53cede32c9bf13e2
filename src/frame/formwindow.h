#pragma once

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QPushButton>

class Form;

// The on-screen window of a Form. A QDialog, because that is what gives a
// default button its Enter key; the frame and taskbar entry are chosen by
// the form's flags, not by this class.
class FormWindow : public QDialog
{
    Q_OBJECT

public:
    FormWindow(Form &form, QWidget *owner);

    Form &form() const { return form_; }

    void setPicture(const QImage &picture);
    QImage picture() const { return picture_; }

    void setCancelButton(QPushButton *button) { cancelButton_ = button; }

    // The frame around the inner area in pixels. Until the window manager
    // has framed this window, the frame of the last framed window stands in.
    QMargins frameMargins() const;

    // Centre once more when the real frame becomes known, unless moved meanwhile.
    void setCentrePending(bool pending) { centrePending_ = pending; }

signals:
    // The window system asks to close the window; it is always accepted.
    void closeRequested();
    // The window manager has framed the window that waited to be centred.
    void frameBecameKnown();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void reject() override;

private:
    Form &form_;
    QImage picture_;
    QPointer<QPushButton> cancelButton_;
    bool centrePending_ = false;
};
