#include "formwindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

namespace {
QMargins &lastKnownFrame()
{
    static QMargins frame;
    return frame;
}
} // namespace

FormWindow::FormWindow(Form &form, QWidget *owner)
    : QDialog(owner)
    , form_(form)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWindow::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

QMargins FormWindow::frameMargins() const
{
    if (const QWindow *handle = windowHandle(); handle && isVisible()) {
        const QMargins frame = handle->frameMargins();
        if (!frame.isNull()) {
            lastKnownFrame() = frame;
            return frame;
        }
    }
    return lastKnownFrame();
}

bool FormWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (centrePending_
        && (event->type() == QEvent::Move || event->type() == QEvent::Expose
            || event->type() == QEvent::Show)) {
        const QWindow *handle = windowHandle();
        if (handle && !handle->frameMargins().isNull()) {
            centrePending_ = false;
            emit frameBecameKnown();
        }
    }
    return handled;
}

void FormWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The frame offers no minimise box, but some window managers (openbox)
    // minimise anyway; a minimised modal dialog leaves the program with no
    // window that takes input and no taskbar entry to bring it back. So a
    // minimise is undone at once, once the window manager has finished it.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!(windowState() & Qt::WindowMinimized))
                    return;
                setWindowState(windowState() & ~Qt::WindowMinimized);
                show();
                raise();
                activateWindow();
            },
            Qt::QueuedConnection);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closeRequested();
}

void FormWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!picture_.isNull()) {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }
}

void FormWindow::reject()
{
    // Escape: the window's cancel button, if it has one; otherwise nothing.
    if (cancelButton_ && cancelButton_->isVisible() && cancelButton_->isEnabled())
        cancelButton_->click();
}
