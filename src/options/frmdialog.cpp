#include "frmdialog.h"

#include "errorpath.h"
#include "formwindow.h"
#include "numbertext.h"
#include "textbox.h"

#include <QLabel>
#include <QPushButton>

FrmDialog::FrmDialog()
    : Form(FormDesign{ QStringLiteral("Options"), 3975, 1755, false, true })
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
    auto label = [&](const char *name, const QString &caption, double left, double top) {
        auto *control = new QLabel(caption, &window);
        control->setObjectName(QLatin1String(name));
        moveControl(control, left, top);
        control->adjustSize(); // a label sizes itself to its caption
        return control;
    };
    auto box = [&](const char *name, const QString &accessibleName, double left, double top) {
        auto *control = new TextBox(&window);
        control->setObjectName(QLatin1String(name));
        control->setAccessibleName(accessibleName); // its label's words
        moveControl(control, left, top, 435, 375);
        return control;
    };
    auto button = [&](const char *name, const QString &caption, double left, double top) {
        auto *control = new QPushButton(caption, &window);
        control->setObjectName(QLatin1String(name));
        moveControl(control, left, top, 1280, 330);
        return control;
    };

    lblRemaining = label("lblRemaining", QStringLiteral("Minutes &Remaining:"), 300, 240);
    txtRemaining = box("txtRemaining", QStringLiteral("Minutes Remaining"), 1860, 180);
    lblShow = label("lblShow", QStringLiteral("&Show Comic At:"), 300, 780);
    txtShow = box("txtShow", QStringLiteral("Show Comic At"), 1860, 720);
    lblComicInterval = label("lblComicInterval", QStringLiteral("&Comic Interval:"), 300, 1320);
    txtComicInterval = box("txtComicInterval", QStringLiteral("Comic Interval"), 1860, 1260);
    cmdOK = button("cmdOK", QStringLiteral("OK"), 2520, 180);
    cmdCancel = button("cmdCancel", QStringLiteral("Cancel"), 2520, 600);

    // An access key gives the focus to the control after the label: its box.
    lblRemaining->setBuddy(txtRemaining);
    lblShow->setBuddy(txtShow);
    lblComicInterval->setBuddy(txtComicInterval);
    QWidget::setTabOrder(txtRemaining, txtShow);
    QWidget::setTabOrder(txtShow, txtComicInterval);
    QWidget::setTabOrder(txtComicInterval, cmdOK);
    QWidget::setTabOrder(cmdOK, cmdCancel);

    cmdOK->setDefault(true);
    setCancelButton(cmdCancel);

    connect(cmdOK, &QPushButton::clicked, this, &FrmDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmDialog::cmdCancel_Click);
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

PeriodValues &FrmDialog::editedPeriod() const
{
    if (!period)
        raiseError(ErrorNumber::InternalError, QStringLiteral("the dialog has no period to edit"));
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
