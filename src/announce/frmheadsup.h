#pragma once

#include "form.h"

#include <QPointer>

class QLabel;
class QPushButton;
class Timer;

// The heads-up window: a break of the timer's announced in a corner of the
// primary screen, where no notification server shows actions. It counts the
// seconds of the notice down and offers Postpone and Skip This Break; it
// never takes the keyboard from whoever is typing.
class FrmHeadsUp : public Form
{
    Q_OBJECT

public:
    FrmHeadsUp();

    // Set before loading.
    int lngSecondsLeft = 60;
    int lngPostponeMinutes = 5;
    bool mayPostpone = true;

    enum class Answer { None, Postpone, Skip };
    Answer answer = Answer::None;

    void Form_Load() override;
    void tmrNotice_Timer();
    void cmdPostpone_Click();
    void cmdSkip_Click();

    QPointer<QLabel> lblNotice;
    QPointer<QPushButton> cmdPostpone;
    QPointer<QPushButton> cmdSkip;
    QPointer<Timer> tmrNotice;

protected:
    void createControls(FormWindow &window) override;

private:
    void showSecondsLeft();
};

inline constexpr SingleForm<FrmHeadsUp> frmHeadsUp{};
