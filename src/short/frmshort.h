#pragma once

#include "form.h"

#include <QPointer>

class QLabel;
class QPushButton;
class SoundControl;
class Timer;

// The short break: a small window in the middle of the primary screen that
// says what to do and counts its seconds down, and closes by itself when
// they are over; End Now (Escape, once the user has given it the keyboard)
// or its close box ends it early. A soft cue sounds at its start and at
// its end.
class FrmShort : public Form
{
    Q_OBJECT

public:
    FrmShort();

    // Set before loading.
    int lngSecondsLeft = 20;
    // Whether the seconds ran out (not ended early).
    bool periodOver = false;

    void Form_Load() override;
    void Form_Unload() override;
    void tmrSeconds_Timer();
    void cmdEnd_Click();
    // Sizes the window to its words; done once it has first been painted.
    void fitTheWords();
    bool wordsFitted() const { return wordsFitted_; }

    QPointer<QLabel> picStill;
    QPointer<QLabel> lblLook;
    QPointer<QLabel> lblSeconds;
    QPointer<QPushButton> cmdEnd;
    QPointer<Timer> tmrSeconds;
    QPointer<SoundControl> mciCue;

protected:
    void createControls(FormWindow &window) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeControls(double lookHeight, double secondsHeight, double buttonWidth);
    void showSecondsLeft();
    void playCue(const QString &fileName);

    bool wordsFitted_ = false;
};

inline constexpr SingleForm<FrmShort> frmShort{};
