#include "frmshort.h"

#include "alertrole.h"
#include "errorpath.h"
#include "formwindow.h"
#include "programicon.h"
#include "programinfo.h"
#include "soundcontrol.h"
#include "timer.h"
#include "twips.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// The layout, in twips.
constexpr double Margin = 180;
constexpr double Gap = 120;
constexpr double PictureSide = 720;
constexpr double LookHeight = 480;
constexpr double SecondsHeight = 360;
constexpr double ButtonHeight = 420;
constexpr double InnerWidth = 4800;
// Softer than the rest period's chimes, which call the user away.
constexpr double CueDecibels = -12;

QString secondsLeftText(int seconds)
{
    const char *source = QT_TRANSLATE_N_NOOP("FrmShort", "%n seconds left");
    const QString translated = QCoreApplication::translate("FrmShort", source, nullptr, seconds);
    // English has its singular written out; another language has a form
    // for each of its plural kinds.
    if (seconds == 1
        && translated
            == QString::fromLatin1(source).replace(QLatin1String("%n"), QStringLiteral("1")))
        return QStringLiteral("1 second left");
    return translated;
}

} // namespace

FrmShort::FrmShort()
    : Form(FormDesign{ QStringLiteral(QT_TR_NOOP("Short Break")), InnerWidth,
                       Margin + LookHeight + SecondsHeight + Gap + ButtonHeight + Margin, true,
                       false })
{ }

void FrmShort::createControls(FormWindow &window)
{
    window.setObjectName(QStringLiteral("frmShort"));
    // Spoken once as it appears, though it never takes the focus.
    makeAnAlert(window);
    // A still picture: nothing moves in a short break.
    picStill = new QLabel(&window);
    picStill->setObjectName(QStringLiteral("picStill"));
    picStill->setAccessibleName(tr("Stopwatch"));
    lblLook = new QLabel(tr("Look at something far away"), &window);
    lblLook->setObjectName(QStringLiteral("lblLook"));
    lblLook->setWordWrap(true);
    QFont larger = lblLook->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.3);
    lblLook->setFont(larger);
    lblSeconds = new QLabel(&window);
    lblSeconds->setObjectName(QStringLiteral("lblSeconds"));
    cmdEnd = new QPushButton(tr("&End Now"), &window);
    cmdEnd->setObjectName(QStringLiteral("cmdEnd"));
    cmdEnd->setAutoDefault(false);
    setCancelButton(cmdEnd);
    tmrSeconds = new Timer(&window, 1000);
    // The form's, not the window's: the end's cue plays on after the window
    // has gone.
    if (!mciCue) {
        mciCue = new SoundControl(this);
        mciCue->setVolumeDecibels(CueDecibels);
    }
    connect(cmdEnd, &QPushButton::clicked, this, &FrmShort::cmdEnd_Click);
    connect(tmrSeconds, &Timer::tick, this, &FrmShort::tmrSeconds_Timer);
}

void FrmShort::Form_Load()
{
    withErrorPath(*this, [&] {
        periodOver = false;
        wordsFitted_ = false;
        // Placed at the design's sizes, which measure nothing: the window
        // maps before a font is set up, and fits its words after its first
        // paint, growing where a language or a text size needs it.
        placeControls(LookHeight, SecondsHeight, 1200);
        const int side = Twips::toPixelsX(PictureSide);
        picStill->setPixmap(programIcon().pixmap(side, side));
        showSecondsLeft();
        window()->setAccessibleDescription(lblLook->text() + QStringLiteral(". ")
                                           + lblSeconds->text());
        window()->installEventFilter(this);
        Show();
        QAccessibleEvent alert(window(), QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        playCue(QStringLiteral("startpau.wav"));
        tmrSeconds->setEnabled(true);
    });
}

void FrmShort::placeControls(double lookHeight, double secondsHeight, double buttonWidth)
{
    const double textLeft = Margin + PictureSide + Gap;
    const double textWidth = InnerWidth - textLeft - Margin;
    moveControl(picStill, Margin, Margin, PictureSide, PictureSide);
    moveControl(lblLook, textLeft, Margin, textWidth, lookHeight);
    moveControl(lblSeconds, textLeft, Margin + lookHeight, textWidth, secondsHeight);
    const double buttonTop
        = std::max(Margin + lookHeight + secondsHeight, Margin + PictureSide) + Gap;
    moveControl(cmdEnd, InnerWidth - Margin - buttonWidth, buttonTop, buttonWidth, ButtonHeight);
    window()->setFixedSize(Twips::toPixelsX(InnerWidth),
                           Twips::toPixelsY(buttonTop + ButtonHeight + Margin));
}

void FrmShort::fitTheWords()
{
    withErrorPath(*this, [&] {
        if (!isLoaded() || wordsFitted_)
            return;
        wordsFitted_ = true;
        // As tall as the words need, in every language and at every size;
        // the count's line as tall as its longest text.
        const double textWidth = InnerWidth - (Margin + PictureSide + Gap) - Margin;
        const double lookHeight = std::max(
            LookHeight,
            Twips::fromPixelsY(lblLook->heightForWidth(Twips::toPixelsX(textWidth))) + 60);
        const double secondsHeight
            = std::max(SecondsHeight, Twips::fromPixelsY(lblSeconds->sizeHint().height()) + 60);
        const double buttonWidth
            = std::max(1200.0, Twips::fromPixelsX(cmdEnd->sizeHint().width()) + 240);
        placeControls(lookHeight, secondsHeight, buttonWidth);
    });
}

bool FrmShort::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::Paint) {
        window()->removeEventFilter(this);
        QTimer::singleShot(0, this, &FrmShort::fitTheWords);
    }
    return Form::eventFilter(watched, event);
}

void FrmShort::Form_Unload()
{
    tmrSeconds->setEnabled(false);
}

void FrmShort::playCue(const QString &fileName)
{
    mciCue->setFileName(mediaFile(fileName));
    mciCue->setCommand(QStringLiteral("Open"));
    mciCue->setCommand(QStringLiteral("Sound"));
    mciCue->setCommand(QStringLiteral("Close"));
}

void FrmShort::showSecondsLeft()
{
    lblSeconds->setText(secondsLeftText(std::max(lngSecondsLeft, 0)));
}

void FrmShort::tmrSeconds_Timer()
{
    withErrorPath(*this, [&] {
        if (--lngSecondsLeft > 0) {
            showSecondsLeft();
            return;
        }
        periodOver = true;
        playCue(QStringLiteral("endpau.wav"));
        Unload();
    });
}

void FrmShort::cmdEnd_Click()
{
    withErrorPath(*this, [&] { Unload(); });
}
