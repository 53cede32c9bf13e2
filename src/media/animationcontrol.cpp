#include "animationcontrol.h"

#include <QPainter>
#include <QTimer>

AnimationControl::AnimationControl(QWidget *parent)
    : QWidget(parent)
    , frameTimer_(new QTimer(this))
{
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
    // Only the clip's own rectangle needs painting, not the whole area.
    update(clipRect());
    emit frameShown();
}

QRect AnimationControl::clipRect() const
{
    const QSize size = reader_.frameSize();
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void AnimationControl::paintEvent(QPaintEvent *)
{
    if (!reader_.isOpen())
        return;
    QPainter painter(this);
    painter.drawImage(clipRect().topLeft(), reader_.currentFrame());
}
