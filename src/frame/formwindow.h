#pragma once

#include "realtimetimer.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QPushButton>

#include <optional>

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
    // The frame of the last window framed, the stand-in for one not yet made.
    static QMargins lastFrame();

    // Centre once more when the real frame becomes known, unless moved meanwhile.
    void setCentrePending(bool pending) { centrePending_ = pending; }

    // Where the session is sway, which ignores a client's own moves, asks
    // the compositor to put the outer frame's corner at this point of the
    // desktop, once the window is shown.
    void askCompositorToPlace(QPoint frameAt);

    // Shown without taking the keyboard from the program that has it; once
    // mapped, the window takes it as any other would, from a click or the
    // desktop's own switching.
    void leaveTheKeyboardWhenShown();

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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    void acceptFocusFromNowOn();
    void startCompositorWork();
    void compositorStep();
    void ask(quint32 type, const QByteArray &payload,
             void (FormWindow::*answered)(const QByteArray &));
    void frameLookedUp(const QByteArray &tree);
    void moveCarriedOut(const QByteArray &outcomes);
    void moveLookedAt(const QByteArray &tree);

    Form &form_;
    QImage picture_;
    QPointer<QPushButton> cancelButton_;
    bool centrePending_ = false;
    bool focusRefusedUntilMapped_ = false;
    RealTimeTimer focusAcceptTimer_;

    // What is still to be asked of sway, one request at a time, none of
    // them waited for: the frame, learnt once the compositor lists the
    // window, and a move, asked again while sway's own centring undoes it.
    RealTimeTimer compositorTimer_;
    QPointer<QObject> compositorRequest_;
    std::optional<QMargins> compositorFrame_;
    std::optional<QPoint> frameAtAsked_;
    int compositorLookups_ = 0;
    int moveAttempts_ = 0;
};
