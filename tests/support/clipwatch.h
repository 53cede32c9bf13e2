#pragma once

#include "animationcontrol.h"

#include <QEvent>
#include <QScreen>
#include <QStringList>
#include <QWidget>

// Watches a playing clip. After each frame it compares what the window
// shows where the clip lies with the frame itself (a covering widget's
// colour inside its rectangle), and it counts the paint events the player
// gets from the first frame on.
class ClipWatch : public QObject
{
public:
    ClipWatch(AnimationControl &player, QWidget &window, QRect clipOnWindow, QRect cover = {},
              QRgb coverColour = 0)
    {
        player.installEventFilter(this);
        connect(&player, &AnimationControl::frameShown, this, [=, this, &player, &window] {
            if (++framesShown == 1)
                paintsBeforeFirstFrame_ = paints_;
            const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
            const QImage frame = player.currentFrame();
            for (int y = clipOnWindow.top(); y <= clipOnWindow.bottom(); ++y)
                for (int x = clipOnWindow.left(); x <= clipOnWindow.right(); ++x) {
                    const QRgb expected = cover.contains(x, y)
                        ? coverColour
                        : frame.pixel(x - clipOnWindow.left(), y - clipOnWindow.top());
                    if (screen.pixel(x, y) != expected && wrong.size() < 5)
                        wrong << QStringLiteral("frame %1 at %2,%3").arg(framesShown).arg(x).arg(y);
                }
        });
    }

    int framesShown = 0;
    QStringList wrong; // the first few pixels that differ
    int paintsSinceFirstFrame() const { return paints_ - paintsBeforeFirstFrame_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints_ += event->type() == QEvent::Paint;
        return false;
    }

private:
    int paints_ = 0;
    int paintsBeforeFirstFrame_ = 0;
};
