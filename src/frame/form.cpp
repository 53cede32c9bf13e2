#include "form.h"

#include "formwindow.h"
#include "pausaerror.h"
#include "timer.h"
#include "twips.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QList>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace {

int runningProcedures = 0;

int &loadedWindows()
{
    static int count = 0;
    return count;
}

std::function<void()> &lastUnloadedHandler()
{
    static std::function<void()> handler;
    return handler;
}

QList<QPointer<FormWindow>> &retiredWindows()
{
    static QList<QPointer<FormWindow>> windows;
    return windows;
}

Qt::WindowFlags flagsFor(const FormDesign &design)
{
    // A fixed dialog frame: title, window menu and close box; no minimise or
    // maximise. Owned dialogs stay out of the taskbar.
    Qt::WindowFlags flags = design.showInTaskbar ? Qt::Window : Qt::Dialog;
    return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}

} // namespace

ProcedureScope::ProcedureScope()
{
    ++runningProcedures;
}

ProcedureScope::~ProcedureScope()
{
    // Windows unloaded meanwhile are destroyed from the event loop, where no
    // code of theirs can be running.
    if (--runningProcedures == 0)
        QMetaObject::invokeMethod(qApp, &Form::destroyRetiredWindows, Qt::QueuedConnection);
}

int ProcedureScope::depth()
{
    return runningProcedures;
}

Form::Form(FormDesign design)
    : design_(std::move(design))
    , caption_(design_.caption)
{ }

Form::~Form()
{
    // The program unloads every window before the application object goes;
    // a widget must never outlive it.
    if (window_ && QCoreApplication::instance())
        delete window_.data();
}

bool Form::isLoaded() const
{
    return !window_.isNull();
}

FormWindow *Form::window() const
{
    return window_.data();
}

void Form::Load()
{
    if (!isLoaded())
        loadOwnedBy(nullptr);
}

void Form::loadOwnedBy(Form *owner)
{
    createWindow(owner);
    Form_Load();
}

void Form::createWindow(Form *owner)
{
    // Translated at each loading, in the language of this moment.
    caption_ = QCoreApplication::translate(metaObject()->className(),
                                           design_.caption.toUtf8().constData());
    shownSinceLoad_ = false;
    movedSinceLoad_ = false;
    placedBeforeFraming_ = false;
    showingHeld_ = false;
    showingWanted_ = false;
    QWidget *ownerWindow = owner ? owner->window_.data() : nullptr;
    window_ = new FormWindow(*this, ownerWindow);
    // Closing by the window system unloads the window; it is never refused.
    connect(window_, &FormWindow::closeRequested, this, &Form::Unload);
    connect(window_, &FormWindow::frameBecameKnown, this, &Form::windowFramed);
    window_->setWindowFlags(flagsFor(design_));
    window_->setWindowTitle(caption_);
    window_->setFixedSize(Twips::toPixelsX(design_.innerWidth),
                          Twips::toPixelsY(design_.innerHeight));
    ++loadedWindows();
    createControls(*window_);
}

void Form::Show(int style, Form *owner)
{
    if (style != Modeless && style != Modal)
        raiseError(ErrorNumber::InvalidProcedureCall,
                   QCoreApplication::translate("Form", "show style %1").arg(style));

    if (!isLoaded()) {
        loadOwnedBy(owner);
        if (!isLoaded()) // Form_Load may have unloaded the window again
            return;
    } else if (owner && owner->window_ && window_->parentWidget() != owner->window_) {
        const bool wasVisible = window_->isVisible();
        window_->setParent(owner->window_, window_->windowFlags());
        if (wasVisible)
            window_->show();
    }

    if (style == Modal && window_->isVisible())
        raiseError(ErrorNumber::FormAlreadyDisplayed, caption_);

    // A window the program has already placed keeps its place.
    if (!shownSinceLoad_ && !movedSinceLoad_ && design_.centreWhenFirstShown)
        centreOnScreen();
    shownSinceLoad_ = true;

    if (style == Modeless) {
        // A dialog shown modal answers the user's own click, and takes the
        // keyboard as it always does.
        if (leavesTheKeyboard() && !window_->isVisible())
            window_->leaveTheKeyboardWhenShown();
        if (showingHeld_)
            showingWanted_ = true;
        else
            window_->show();
        return;
    }

    window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
    window_->raise();
    window_->activateWindow();
    QEventLoop loop;
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    if (isLoaded())
        loop.exec(QEventLoop::DialogExec);
}

void Form::holdShowing()
{
    if (window_ && !window_->isVisible())
        showingHeld_ = true;
}

void Form::endShowingHold()
{
    showingHeld_ = false;
    if (window_ && std::exchange(showingWanted_, false))
        window_->show();
}

void Form::Unload()
{
    if (!isLoaded() || unloading_)
        return;
    unloading_ = true;
    // Owned windows close with their owner.
    const auto owned = window_->findChildren<FormWindow *>(Qt::FindDirectChildrenOnly);
    for (FormWindow *child : owned)
        child->form().Unload();
    Form_Unload();
    retireWindow();
    unloading_ = false;
    emit unloaded();
    if (loadedWindows() == 0 && lastUnloadedHandler())
        lastUnloadedHandler()();
}

void Form::retireWindow()
{
    FormWindow *window = window_;
    window_ = nullptr;
    --loadedWindows();

    // Nothing of the window may run once it is unloaded: no tick, no handler,
    // not even when a procedure that waited on a box meanwhile goes on and
    // enables a timer of it.
    for (Timer *timer : window->findChildren<Timer *>())
        timer->retire();
    for (QTimer *timer : window->findChildren<QTimer *>())
        timer->stop();
    for (QObject *child : window->findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
    window->hide();

    retiredWindows().append(window);
    QMetaObject::invokeMethod(qApp, &Form::destroyRetiredWindows, Qt::QueuedConnection);
}

void Form::destroyRetiredWindows()
{
    if (ProcedureScope::depth() > 0)
        return; // the outermost procedure calls again when it ends
    const auto windows = std::exchange(retiredWindows(), {});
    for (const QPointer<FormWindow> &window : windows)
        delete window.data();
}

namespace {
bool leavingTheKeyboard = false;
}

void Form::setLeavingTheKeyboard(bool leave)
{
    leavingTheKeyboard = leave;
}

bool Form::leavesTheKeyboard()
{
    return leavingTheKeyboard;
}

int Form::loadedCount()
{
    return loadedWindows();
}

void Form::setLastUnloadedHandler(std::function<void()> handler)
{
    lastUnloadedHandler() = std::move(handler);
}

Form *Form::owner() const
{
    if (!window_)
        return nullptr;
    auto *ownerWindow = qobject_cast<FormWindow *>(window_->parentWidget());
    return ownerWindow ? &ownerWindow->form() : nullptr;
}

void Form::setCaption(const QString &caption)
{
    caption_ = caption;
    if (!window_ || window_->windowTitle() == caption)
        return;
    window_->setWindowTitle(caption);
    // A window's new title is not announced by Qt itself: a screen reader
    // would go on reading the old one.
    QAccessibleEvent renamed(window_.data(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void Form::setPicture(const QImage &picture)
{
    if (window_)
        window_->setPicture(picture);
}

QImage Form::Picture() const
{
    return window_ ? window_->picture() : QImage();
}

void Form::setCancelButton(QPushButton *button)
{
    if (window_)
        window_->setCancelButton(button);
}

void Form::windowFramed()
{
    if (std::exchange(placedBeforeFraming_, false))
        emit framedAfterPlacing();
    else
        centreOnScreen();
}

void Form::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!window_ || !screen)
        return;
    const QMargins frame = window_->frameMargins();
    const QSize outer = window_->size().grownBy(frame);
    const QRect area = screen->geometry();
    const QPoint frameAt(area.x() + (area.width() - outer.width()) / 2,
                         area.y() + (area.height() - outer.height()) / 2);
    window_->move(frameAt);
    window_->askCompositorToPlace(frameAt);
    // Under a window manager the real frame is known only after the window
    // is mapped; place it once more then.
    window_->setCentrePending(frame.isNull() && !window_->isVisible());
}

void Form::Move(double left, double top, std::optional<double> width, std::optional<double> height)
{
    if (!isLoaded())
        Load();
    if (!isLoaded())
        return;
    // Placed before it is shown, the window is placed with a stand-in for
    // its frame; its owner hears when the real one is known.
    placedBeforeFraming_ = !window_->isVisible();
    window_->setCentrePending(placedBeforeFraming_);
    movedSinceLoad_ = true;
    const QMargins frame = window_->frameMargins();
    if (width || height) {
        const int innerWidth
            = width ? Twips::toPixelsX(*width) - frame.left() - frame.right() : window_->width();
        const int innerHeight
            = height ? Twips::toPixelsY(*height) - frame.top() - frame.bottom() : window_->height();
        window_->setFixedSize(qMax(1, innerWidth), qMax(1, innerHeight));
    }
    // For a top-level window Qt's position is that of its frame; the
    // program's positions count from the primary monitor's corner.
    const QPoint frameAt = Screen::origin() + QPoint(Twips::toPixelsX(left), Twips::toPixelsY(top));
    window_->move(frameAt);
    window_->askCompositorToPlace(frameAt);
}

float Form::Width() const
{
    if (!window_)
        return float(design_.innerWidth);
    const QMargins frame = window_->frameMargins();
    return float(Twips::fromPixelsX(window_->width() + frame.left() + frame.right()));
}

float Form::Height() const
{
    if (!window_)
        return float(design_.innerHeight);
    const QMargins frame = window_->frameMargins();
    return float(Twips::fromPixelsY(window_->height() + frame.top() + frame.bottom()));
}

float Form::ScaleWidth() const
{
    return window_ ? float(Twips::fromPixelsX(window_->width())) : float(design_.innerWidth);
}

float Form::ScaleHeight() const
{
    return window_ ? float(Twips::fromPixelsY(window_->height())) : float(design_.innerHeight);
}

void Form::moveControl(QWidget *control, double left, double top, std::optional<double> width,
                       std::optional<double> height)
{
    const int w = width ? Twips::toPixelsX(*width) : control->width();
    const int h = height ? Twips::toPixelsY(*height) : control->height();
    int x = Twips::toPixelsX(left);
    // In a language written right to left the window is mirrored: left
    // counts from the inner area's right edge.
    if (control->parentWidget() && control->isRightToLeft())
        x = control->parentWidget()->width() - x - w;
    control->setGeometry(x, Twips::toPixelsY(top), w, h);
}

void Form::DoEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
