#include "animationcontrol.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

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
    if (autoPlay_ && reader_.isOpen())
        frameTimer_->start(reader_.frameIntervalMs());
    else
        frameTimer_->stop();
}

void AnimationControl::advance()
{
    reader_.nextFrame();
    // Only what the frame changed is painted again, and at once: a posted
    // update would wake the event loop a second time for every frame. A
    // frame that changes nothing paints nothing.
    const QRect changed = reader_.changedRect();
    if (!changed.isEmpty())
        repaint(changed.translated(clipRect().topLeft()));
    emit frameShown();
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
