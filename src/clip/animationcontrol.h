#pragma once

#include "avireader.h"

#include <QWidget>

class QTimer;

// The animation area: opens a silent AVI clip and, while AutoPlay is on,
// plays it at the clip's own frame rate, starting over without end.
// Switching AutoPlay off stops the clip on its current frame; Close clears
// the area. The clip is drawn centred on the window's own background.
class AnimationControl : public QWidget
{
    Q_OBJECT

public:
    explicit AnimationControl(QWidget *parent);

    bool AutoPlay() const { return autoPlay_; }
    void setAutoPlay(bool on);
    // A still clip shows the frame it is on and does not move, whatever
    // AutoPlay says, until it is let go again.
    bool Still() const { return still_; }
    void setStill(bool still);

    // Fails with a PausaError for a missing, damaged or unsupported clip;
    // the area is then empty.
    void Open(const QString &path);
    void Close();

    bool isOpen() const { return reader_.isOpen(); }
    bool isPlaying() const;
    QImage currentFrame() const { return reader_.currentFrame(); }

signals:
    void frameShown();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advance();
    void updatePlaying();
    // Shows the area of the current frame on screen; false when it must be
    // repainted instead.
    bool copyToWindow(const QRegion &area);
    QRect clipRect() const;

    AviReader reader_;
    QTimer *frameTimer_;
    bool autoPlay_ = false;
    bool still_ = false;
};
