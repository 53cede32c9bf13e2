#pragma once

#include "form.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class UserManager;
class WeekChart;

// The Breaks window: whether breaks come by themselves and how often, when
// the next one comes, a pause, a break at once, and the week's history. Every
// change goes to the user manager at once; what the window shows is what the
// manager reports, whoever changed it.
class FrmBreaks : public Form
{
    Q_OBJECT

public:
    FrmBreaks();
    ~FrmBreaks() override;

    void Form_Load() override;
    void Form_Unload() override;
    void chkBreaks_Click();
    void spnMinutes_Change();
    void spnNotice_Change();
    void spnPostpone_Change();
    void spnPostpones_Change();
    void cmdPause_Click();
    void cmdTakeBreak_Click();
    void cmdIgnore_Click();
    void cmdClose_Click();
    void tmrRefresh_Timer();

    // Shows the manager's state and the history as they are now.
    void Refresh();

    QPointer<QLabel> lblNoManager;
    QPointer<QCheckBox> chkBreaks;
    QPointer<QSpinBox> spnMinutes;
    QPointer<QLabel> lblMinutes;
    QPointer<QLabel> lblNotice;
    QPointer<QSpinBox> spnNotice;
    QPointer<QLabel> lblPostpone;
    QPointer<QSpinBox> spnPostpone;
    QPointer<QLabel> lblPostpones;
    QPointer<QSpinBox> spnPostpones;
    QPointer<QLabel> lblInARow;
    QPointer<QLabel> lblNext;
    QPointer<QPushButton> cmdPause;
    QPointer<QPushButton> cmdTakeBreak;
    QPointer<QLabel> lblSkipping;
    QPointer<QPushButton> cmdIgnore;
    QPointer<QLabel> lblWeek;
    QPointer<WeekChart> chtWeek;
    QPointer<QTableWidget> tblWeek;
    QPointer<QPushButton> cmdClose;
    QPointer<QTimer> tmrRefresh;

    // How often the window reads the manager again while it is open.
    static constexpr int RefreshMs = 15'000;

protected:
    void createControls(FormWindow &window) override;

private:
    UserManager &manager();
    void showSchedule();
    void showWeek();
    void showSkipping();

    std::unique_ptr<UserManager> manager_;
    bool paused_ = false;
    QString skippingFor_; // the program breaks have long been skipped for
};

inline constexpr SingleForm<FrmBreaks> frmBreaks{};
