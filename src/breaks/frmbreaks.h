#pragma once

#include "form.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimeEdit;
class QTimer;
class QDBusServiceWatcher;
class ScheduleClient;
class WeekChart;
struct DaySummary;
namespace BreakSchedule {
struct State;
}

// The Breaks window: whether breaks come by themselves and how often, when
// the next one comes, a pause, a break at once, and the week's history. Every
// change goes to the user manager at once (an interval once the user has
// finished editing it); what the window shows is what the manager reports,
// whoever changed it. The manager is asked without waiting: the window
// answers while it is slow, and says so while it does not answer.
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
    void spnMinutes_EditingFinished();
    void tmrInterval_Timer();
    void spnNotice_Change();
    void spnPostpone_Change();
    void spnPostpones_Change();
    void chkShort_Click();
    void spnShortEvery_Change();
    void spnShortSeconds_Change();
    void chkHours_Click();
    void cmdPause_Click();
    void cmdTakeBreak_Click();
    void cmdIgnore_Click();
    void cmdClose_Click();
    void tmrRefresh_Timer();

    // Asks the manager for its state, and shows the history as it is now.
    void Refresh();
    // Whether the window shows what the history and the manager said since
    // it was loaded (or that there is no manager).
    bool hasReadOnce() const { return weekRead_ && managerAnswered_; }
    // Whether the window still waits for an answer of the manager's.
    bool isAsking() const;

    QPointer<QLabel> lblNoManager;
    QPointer<QLabel> lblNotAnswering;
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
    QPointer<QCheckBox> chkShort;
    QPointer<QSpinBox> spnShortEvery;
    QPointer<QLabel> lblShortFor;
    QPointer<QSpinBox> spnShortSeconds;
    QPointer<QLabel> lblShortSeconds;
    QPointer<QCheckBox> chkHours;
    QPointer<QTimeEdit> tmeFrom;
    QPointer<QLabel> lblTo;
    QPointer<QTimeEdit> tmeTo;
    QPointer<QLabel> lblOn;
    QList<QPointer<QCheckBox>> chkDays; // in the user's week order
    QPointer<QLabel> lblNext;
    QPointer<QLabel> lblNextShort;
    QPointer<QPushButton> cmdPause;
    QPointer<QPushButton> cmdTakeBreak;
    QPointer<QLabel> lblSkipping;
    QPointer<QPushButton> cmdIgnore;
    QPointer<QLabel> lblWeek;
    QPointer<WeekChart> chtWeek;
    QPointer<QTableWidget> tblWeek;
    QPointer<QPushButton> cmdClose;
    QPointer<QTimer> tmrRefresh;
    QPointer<QTimer> tmrInterval;

    // How often the window reads the manager again while it is open, and
    // while the manager does not answer.
    static constexpr int RefreshMs = 15'000;
    static constexpr int StalledRefreshMs = 2'000;
    // After an arrow's last step, the interval is taken this much later.
    static constexpr int IntervalSettleMs = 1'500;

protected:
    void createControls(FormWindow &window) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ScheduleClient &manager();
    void managerFound(bool there);
    void showSchedule(const BreakSchedule::State &state);
    void showNotAnswering();
    void showWeek();
    void fillWeek(const QList<DaySummary> &week, bool withCounts);
    void showSkipping();
    void readAfterMapping();
    void showHoursEnabled();

    std::unique_ptr<ScheduleClient> manager_;
    QPointer<QDBusServiceWatcher> managerWatch_;
    bool haveManager_ = false;
    bool managerAnswered_ = false;
    bool weekRead_ = false;
    int intervalsInFlight_ = 0; // asked for and not yet read back
    bool paused_ = false;
    QString skippingFor_; // the program breaks have long been skipped for
};

inline constexpr SingleForm<FrmBreaks> frmBreaks{};
