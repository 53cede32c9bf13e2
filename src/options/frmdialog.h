#pragma once

#include "form.h"
#include "periodvalues.h"

#include <QPointer>

class QLabel;
class QPushButton;
class TextBox;

// The options dialog: edits the three values of a rest period where they
// are held. It holds no value of its own; every opening loads it afresh.
class FrmDialog : public Form
{
    Q_OBJECT

public:
    FrmDialog();

    // The values the dialog edits, set by whoever opens it. They outlive
    // the dialog: the window that owns the period lives for the whole run.
    PeriodValues *period = nullptr;

    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdBreaks_Click();
    void txtRemaining_GotFocus();
    void txtShow_GotFocus();
    void txtComicInterval_GotFocus();

    QPointer<QLabel> lblRemaining;
    QPointer<TextBox> txtRemaining;
    QPointer<QLabel> lblShow;
    QPointer<TextBox> txtShow;
    QPointer<QLabel> lblComicInterval;
    QPointer<TextBox> txtComicInterval;
    QPointer<QPushButton> cmdOK;
    QPointer<QPushButton> cmdCancel;
    QPointer<QPushButton> cmdBreaks;

protected:
    void createControls(FormWindow &window) override;

private:
    PeriodValues &editedPeriod() const;
    static void selectAll(TextBox *box);
};

inline constexpr SingleForm<FrmDialog> frmDialog{};
