#include "formwindow.h"

#include "compositoripc.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include <utility>

namespace {

QMargins &lastKnownFrame()
{
    static QMargins frame;
    return frame;
}

// A pause between the steps asked of sway, in real time: time for the X11
// requests Qt has queued to reach it first, since each of them makes it
// centre the window.
constexpr int CompositorStepMilliseconds = 50;
// How often the window is looked for (for a second after it is shown), and
// how often a move is asked before the compositor is left to it.
constexpr int MostCompositorLookups = 20;
// From a window's mapping to its taking the keyboard from a click, in real
// time: a window manager's choice of focus is over by then.
constexpr int FocusAcceptMilliseconds = 300;
constexpr int MostMoveAttempts = 4;

// A socket that does not answer, or answers with something else, is not
// asked again: every move would ask it in vain once more.
bool &compositorGivenUp()
{
    static bool givenUp = false;
    return givenUp;
}

bool sessionIsSway()
{
    // Only an X11 window has the id sway's criteria pick it by.
    return !compositorGivenUp() && !CompositorIpc::socketPath().isEmpty()
        && QGuiApplication::platformName() == QLatin1String("xcb");
}

// Said once a run: a compositor that refuses would say the same at every
// move.
void reportCompositorProblem(const QString &problem)
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    qWarning().noquote()
        << QCoreApplication::translate("FormWindow", "window not placed by sway: %1").arg(problem);
}

void giveUpOnCompositor(const QString &problem)
{
    compositorGivenUp() = true;
    reportCompositorProblem(problem);
}

} // namespace

FormWindow::FormWindow(Form &form, QWidget *owner)
    : QDialog(owner)
    , form_(form)
    , focusAcceptTimer_(FocusAcceptMilliseconds, nullptr)
    , compositorTimer_(CompositorStepMilliseconds, nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    connect(&compositorTimer_, &RealTimeTimer::timeout, this, &FormWindow::compositorStep);
    connect(&focusAcceptTimer_, &RealTimeTimer::timeout, this, &FormWindow::acceptFocusFromNowOn);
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
        if (compositorFrame_) {
            lastKnownFrame() = *compositorFrame_;
            return *compositorFrame_;
        }
    }
    return lastKnownFrame();
}

QMargins FormWindow::lastFrame()
{
    return lastKnownFrame();
}

void FormWindow::askCompositorToPlace(QPoint frameAt)
{
    if (!sessionIsSway())
        return;
    frameAtAsked_ = frameAt;
    moveAttempts_ = 0;
    startCompositorWork();
}

void FormWindow::startCompositorWork()
{
    if (sessionIsSway() && isVisible() && !compositorTimer_.isActive() && !compositorRequest_
        && (!compositorFrame_ || frameAtAsked_))
        compositorTimer_.start();
}

void FormWindow::compositorStep()
{
    if (!isVisible() || !sessionIsSway() || compositorRequest_)
        return;
    if (!compositorFrame_)
        ask(CompositorIpc::GetTree, {}, &FormWindow::frameLookedUp);
    else if (frameAtAsked_)
        ask(CompositorIpc::RunCommand, CompositorIpc::moveCommand(winId(), *frameAtAsked_),
            &FormWindow::moveCarriedOut);
}

void FormWindow::ask(quint32 type, const QByteArray &payload,
                     void (FormWindow::*answered)(const QByteArray &))
{
    compositorRequest_
        = new CompositorIpc::Request(CompositorIpc::socketPath(), type, payload,
                                     [this, answered](const CompositorIpc::Answer &answer) {
                                         compositorRequest_->deleteLater();
                                         compositorRequest_ = nullptr;
                                         if (!answer.problem.isEmpty())
                                             giveUpOnCompositor(answer.problem);
                                         else if (sessionIsSway())
                                             (this->*answered)(answer.payload);
                                     });
    compositorRequest_->setParent(this);
}

void FormWindow::frameLookedUp(const QByteArray &tree)
{
    const auto placement = CompositorIpc::placementIn(tree, winId());
    if (!placement) {
        // Not listed yet: sway lists a window once it has drawn it.
        if (++compositorLookups_ < MostCompositorLookups)
            compositorTimer_.start();
        return;
    }
    compositorFrame_ = placement->frame;
    if (centrePending_) {
        centrePending_ = false;
        emit frameBecameKnown(); // asks for the centred place
    }
    startCompositorWork();
}

void FormWindow::moveCarriedOut(const QByteArray &outcomes)
{
    if (const QString problem = CompositorIpc::commandProblem(outcomes); !problem.isEmpty()) {
        reportCompositorProblem(problem);
        frameAtAsked_.reset();
        return;
    }
    ask(CompositorIpc::GetTree, {}, &FormWindow::moveLookedAt);
}

void FormWindow::moveLookedAt(const QByteArray &tree)
{
    if (!frameAtAsked_)
        return;
    const auto placement = CompositorIpc::placementIn(tree, winId());
    if (placement && placement->outer.topLeft() == *frameAtAsked_) {
        frameAtAsked_.reset();
    } else if (++moveAttempts_ < MostMoveAttempts) {
        compositorTimer_.start();
    } else {
        reportCompositorProblem(
            QCoreApplication::translate("FormWindow", "the window did not stay at %1, %2")
                .arg(frameAtAsked_->x())
                .arg(frameAtAsked_->y()));
        frameAtAsked_.reset();
    }
}

bool FormWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (focusRefusedUntilMapped_ && event->type() == QEvent::Show && windowHandle())
        windowHandle()->installEventFilter(this);
    if (event->type() == QEvent::Show || event->type() == QEvent::Expose)
        startCompositorWork();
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

namespace {

// sway gives every new window the keyboard, whatever it asks; told that
// this program's windows are not to be focused, it leaves the focus where
// it is, and a click still moves it. Asked once, before the first window
// maps, at most a fifth of a second.
void askSwayNotToFocusThisProgram()
{
    static bool asked = false;
    if (std::exchange(asked, true) || !sessionIsSway())
        return;
    // Kept by sway for the rest of its session: named by the process and
    // the program's window class, so that another program given this
    // process's number later is not held to it.
    const QByteArray command = QStringLiteral("no_focus [pid=%1 class=\"^%2$\"]")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(QGuiApplication::applicationName())
                                   .toUtf8();
    const CompositorIpc::Answer answer = CompositorIpc::askNow(
        CompositorIpc::socketPath(), CompositorIpc::RunCommand, command, 200);
    const QString problem
        = answer.problem.isEmpty() ? CompositorIpc::commandProblem(answer.payload) : answer.problem;
    if (!problem.isEmpty())
        reportCompositorProblem(problem);
}

} // namespace

void FormWindow::leaveTheKeyboardWhenShown()
{
    askSwayNotToFocusThisProgram();
    // A user time of 0 asks the window manager not to focus the window as
    // it maps it; most honour that. Some (icewm) do not, but none gives the
    // keyboard to a window whose input hint refuses it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    focusRefusedUntilMapped_ = true;
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Mapped: the window manager has made its choice of focus, or is making
    // it. Some (mutter) look at the input hint once more as they finish, so
    // the hint changes a moment later.
    if (focusRefusedUntilMapped_ && watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed() && !focusAcceptTimer_.isActive()) {
        windowHandle()->removeEventFilter(this);
        focusAcceptTimer_.start();
    }
    return QDialog::eventFilter(watched, event);
}

void FormWindow::acceptFocusFromNowOn()
{
    if (!focusRefusedUntilMapped_ || !windowHandle())
        return;
    // The window manager has mapped the window and made its choice of
    // focus: from now on a click may give the window the keyboard. Only the
    // hint changes; the window is not mapped again.
    focusRefusedUntilMapped_ = false;
    const Qt::WindowFlags flags = windowFlags() & ~Qt::WindowDoesNotAcceptFocus;
    overrideWindowFlags(flags);
    windowHandle()->setFlags(flags);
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
