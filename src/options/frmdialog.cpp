#include "frmdialog.h"

#include "programstart.h"

#include "errorpath.h"
#include "formwindow.h"
#include "numbertext.h"
#include "programinfo.h"
#include "textbox.h"
#include "twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {
// The layout's columns, in twips: the labels, their boxes, the buttons.
constexpr double LabelLeft = 300;
constexpr double BoxLeft = 1860;
constexpr double ButtonLeft = 2520;
constexpr double ButtonWidth = 1280;
} // namespace

FrmDialog::FrmDialog()
    : Form(FormDesign{ QStringLiteral(QT_TR_NOOP("Options")), 3975, 1755, false, true })
{ }

void FrmDialog::createControls(FormWindow &window)
{
    // A compact dialog font (Arial's metrics; Liberation Sans on Linux), in
    // which each label's caption fits the room the layout gives it before
    // its box.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    window.setFont(font);

    // Created in tab order, so that Tab follows it; labels take no focus.
    // Each caption is measured in English first: the English layout is kept
    // exactly, and a language whose words need more room than English's
    // widens the labels' column, or the buttons, and the window with them,
    // just enough.
    double englishLabels = 0;
    double englishButtons = 0;
    auto label = [&](const char *name, const char *caption) {
        auto *control = new QLabel(QString::fromUtf8(caption), &window);
        control->setObjectName(QLatin1String(name));
        englishLabels = std::max(englishLabels, Twips::fromPixelsX(control->sizeHint().width()));
        control->setText(tr(caption));
        return control;
    };
    auto box = [&](const char *name, const QString &accessibleName) {
        auto *control = new TextBox(&window);
        control->setObjectName(QLatin1String(name));
        control->setAccessibleName(accessibleName); // its label's words
        return control;
    };
    auto button = [&](const char *name, const char *caption) {
        auto *control = new QPushButton(QString::fromUtf8(caption), &window);
        control->setObjectName(QLatin1String(name));
        englishButtons = std::max(englishButtons, Twips::fromPixelsX(control->sizeHint().width()));
        control->setText(tr(caption));
        return control;
    };

    lblRemaining = label("lblRemaining", QT_TR_NOOP("Minutes &Remaining:"));
    txtRemaining = box("txtRemaining", tr("Minutes Remaining"));
    lblShow = label("lblShow", QT_TR_NOOP("&Show Comic At:"));
    txtShow = box("txtShow", tr("Show Comic At"));
    lblComicInterval = label("lblComicInterval", QT_TR_NOOP("&Comic Interval:"));
    txtComicInterval = box("txtComicInterval", tr("Comic Interval"));
    cmdOK = button("cmdOK", QT_TR_NOOP("OK"));
    cmdCancel = button("cmdCancel", QT_TR_NOOP("Cancel"));
    //: opens the window of the breaks that come by themselves
    cmdBreaks = button("cmdBreaks", QT_TR_NOOP("Breaks…"));

    double labelsWide = 0;
    for (const QLabel *caption : { lblRemaining, lblShow, lblComicInterval })
        labelsWide = std::max(labelsWide, Twips::fromPixelsX(caption->sizeHint().width()));
    double buttonsWide = 0;
    for (const QPushButton *caption : { cmdOK, cmdCancel, cmdBreaks })
        buttonsWide = std::max(buttonsWide, Twips::fromPixelsX(caption->sizeHint().width()));
    const double moreForLabels
        = std::max(0.0, labelsWide - std::max(englishLabels, BoxLeft - LabelLeft));
    const double moreForButtons
        = std::max(0.0, buttonsWide - std::max(englishButtons, ButtonWidth));
    if (moreForLabels > 0 || moreForButtons > 0)
        window.setFixedWidth(
            Twips::toPixelsX(ScaleWidth() + std::ceil(moreForLabels + moreForButtons)));

    const double boxLeft = BoxLeft + std::ceil(moreForLabels);
    const double buttonLeft = ButtonLeft + std::ceil(moreForLabels);
    const double buttonWidth = ButtonWidth + std::ceil(moreForButtons);
    // A label is as large as its caption.
    const auto placeLabel = [&](QLabel *caption, double top) {
        const QSize size = caption->sizeHint();
        moveControl(caption, LabelLeft, top, Twips::fromPixelsX(size.width()),
                    Twips::fromPixelsY(size.height()));
    };
    placeLabel(lblRemaining, 240);
    placeLabel(lblShow, 780);
    placeLabel(lblComicInterval, 1320);
    moveControl(txtRemaining, boxLeft, 180, 435, 375);
    moveControl(txtShow, boxLeft, 720, 435, 375);
    moveControl(txtComicInterval, boxLeft, 1260, 435, 375);
    moveControl(cmdOK, buttonLeft, 180, buttonWidth, 330);
    moveControl(cmdCancel, buttonLeft, 600, buttonWidth, 330);
    // Below Cancel, in the room the buttons' column leaves.
    moveControl(cmdBreaks, buttonLeft, 1020, buttonWidth, 330);

    // An access key gives the focus to the control after the label: its box.
    lblRemaining->setBuddy(txtRemaining);
    lblShow->setBuddy(txtShow);
    lblComicInterval->setBuddy(txtComicInterval);
    QWidget::setTabOrder(txtRemaining, txtShow);
    QWidget::setTabOrder(txtShow, txtComicInterval);
    QWidget::setTabOrder(txtComicInterval, cmdOK);
    QWidget::setTabOrder(cmdOK, cmdCancel);
    QWidget::setTabOrder(cmdCancel, cmdBreaks);

    cmdOK->setDefault(true);
    setCancelButton(cmdCancel);

    connect(cmdOK, &QPushButton::clicked, this, &FrmDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmDialog::cmdCancel_Click);
    connect(cmdBreaks, &QPushButton::clicked, this, &FrmDialog::cmdBreaks_Click);
    connect(txtRemaining, &TextBox::gotFocus, this, &FrmDialog::txtRemaining_GotFocus);
    connect(txtShow, &TextBox::gotFocus, this, &FrmDialog::txtShow_GotFocus);
    connect(txtComicInterval, &TextBox::gotFocus, this, &FrmDialog::txtComicInterval_GotFocus);
}

void FrmDialog::Form_Load()
{
    withErrorPath(*this, [&] {
        const PeriodValues &values = editedPeriod();
        txtRemaining->setText(decimalText(values.lngCountdown));
        txtShow->setText(decimalText(values.lngShowComic));
        txtComicInterval->setText(decimalText(values.lngComicInterval));
    });
}

void FrmDialog::cmdOK_Click()
{
    withErrorPath(*this, [&] {
        // Each box is converted just before its own value is stored: a box
        // that fails leaves the values before it stored.
        PeriodValues &values = editedPeriod();
        values.lngCountdown = integerOfText(txtRemaining->text());
        values.lngShowComic = integerOfText(txtShow->text());
        values.lngComicInterval = integerOfText(txtComicInterval->text());
        Unload();
    });
}

void FrmDialog::cmdCancel_Click()
{
    withErrorPath(*this, [&] { Unload(); });
}

void FrmDialog::cmdBreaks_Click()
{
    withErrorPath(*this, [&] {
        // A program of its own, so that the period and its timers go on
        // untouched while the user steers the breaks to come, and one that
        // outlives the period: a break of the timer's takes its service's
        // processes with it as it ends.
        startOnItsOwn(programFile(QStringLiteral("pausa")), { QStringLiteral("--breaks") });
    });
}

PeriodValues &FrmDialog::editedPeriod() const
{
    if (!period)
        raiseError(ErrorNumber::InternalError,
                   QCoreApplication::translate("FrmDialog", "the dialog has no period to edit"));
    return *period;
}

void FrmDialog::selectAll(TextBox *box)
{
    box->setSelStart(0);
    box->setSelLength(int(box->text().size()));
}

void FrmDialog::txtRemaining_GotFocus()
{
    withErrorPath(*this, [&] { selectAll(txtRemaining); });
}

void FrmDialog::txtShow_GotFocus()
{
    withErrorPath(*this, [&] { selectAll(txtShow); });
}

void FrmDialog::txtComicInterval_GotFocus()
{
    withErrorPath(*this, [&] { selectAll(txtComicInterval); });
}
