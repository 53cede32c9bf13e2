#include "animationcontrol.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <cstring>

AnimationControl::AnimationControl(QWidget *parent)
    : QWidget(parent)
    , frameTimer_(new QTimer(this))
{
    // Every pixel of the area is painted here, the background around the
    // clip included, so nothing is painted under the clip at each frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    frameTimer_->setTimerType(Qt::PreciseTimer);
    connect(frameTimer_, &QTimer::timeout, this, &AnimationControl::advance);
}

void AnimationControl::setAutoPlay(bool on)
{
    autoPlay_ = on;
    updatePlaying();
}

void AnimationControl::setStill(bool still)
{
    still_ = still;
    updatePlaying();
}

void AnimationControl::Open(const QString &path)
{
    Close();
    reader_.open(path); // on failure the reader is closed and the area stays empty
    update();
    updatePlaying();
}

void AnimationControl::Close()
{
    frameTimer_->stop();
    reader_.close();
    update();
}

bool AnimationControl::isPlaying() const
{
    return frameTimer_->isActive();
}

void AnimationControl::updatePlaying()
{
    if (autoPlay_ && !still_ && reader_.isOpen())
        frameTimer_->start(reader_.frameIntervalMs());
    else
        frameTimer_->stop();
}

void AnimationControl::advance()
{
    reader_.nextFrame();
    // Only what the frame changed is shown again, and at once: a posted
    // update would wake the event loop a second time for every frame. A
    // frame that changes nothing shows nothing.
    const QRegion changed = reader_.changedRegion(clipRect().topLeft());
    if (!changed.isEmpty() && !copyToWindow(changed))
        repaint(changed);
    emit frameShown();
}

bool AnimationControl::copyToWindow(const QRegion &area)
{
    // A frame's pixels go straight into the window's backing store and from
    // there to the screen: the same pixels the paint event would draw,
    // without a paint event and a painter at every frame. Where the store
    // is not a plain picture of 32-bit pixels at one pixel a point, or the
    // window is not on screen, the caller repaints the usual way.
    QWidget *top = window();
    QWindow *shown = top->windowHandle();
    QBackingStore *store = backingStore();
    if (!store || !shown || !shown->isExposed() || !isVisible())
        return false;
    // Siblings and children drawn over the clip keep their pixels.
    QRegion onWindow = visibleRegion();
    onWindow &= area;
    if (onWindow.isEmpty())
        return true;
    const QPoint offset = mapTo(top, QPoint());
    onWindow.translate(offset); // in place: the region is this function's own
    store->beginPaint(onWindow);
    QPaintDevice *device = store->paintDevice();
    QImage *target
        = device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
    const bool plain = target && target->devicePixelRatio() == 1.0
        && (target->format() == QImage::Format_RGB32 || target->format() == QImage::Format_ARGB32
            || target->format() == QImage::Format_ARGB32_Premultiplied)
        && target->rect().contains(onWindow.boundingRect());
    if (plain) {
        const QImage &frame = reader_.currentFrame();
        const QPoint clip = clipRect().topLeft() + offset; // on the window
        uchar *const to = target->bits();
        const uchar *const from = frame.constBits();
        const qsizetype toStride = target->bytesPerLine();
        const qsizetype fromStride = frame.bytesPerLine();
        for (const QRect &part : onWindow) {
            const qsizetype bytes = qsizetype(part.width()) * 4;
            for (int y = part.top(); y <= part.bottom(); ++y)
                std::memcpy(to + y * toStride + part.left() * 4,
                            from + (y - clip.y()) * fromStride + (part.left() - clip.x()) * 4,
                            bytes);
        }
    }
    store->endPaint();
    if (plain)
        store->flush(onWindow, shown);
    return plain;
}

QRect AnimationControl::clipRect() const
{
    const QSize size = reader_.frameSize();
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void AnimationControl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect clip = reader_.isOpen() ? clipRect() : QRect();
    for (const QRect &around : event->region() - clip)
        painter.fillRect(around, palette().window());
    // Only the part asked for is copied; the canvas is already in the
    // window's own 32-bit format, so the copy converts nothing.
    const QRect part = event->rect() & clip;
    if (!part.isEmpty())
        painter.drawImage(part.topLeft(), reader_.currentFrame(), part.translated(-clip.topLeft()));
}
