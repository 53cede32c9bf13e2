/*
 * Shows and changes the break schedule: when breaks come, how they are announced and postponed,
 * and how this week's went. Settings come from two places: those in BreakSettings are read while
 * the controls are built and written straight back by the change handlers, while the timer's own
 * state lives with the systemd user manager, reached through manager_. Requests to it get their
 * answers as signals: find() leads to managerFound, read() to stateRead and showSchedule.
 * Form_Load connects those signals, but the first find() waits until the window has painted; after
 * that tmrRefresh repeats the reading. The handlers run their bodies in withErrorPath, so that an
 * error raised in manager() ends there.
 */
#include "frmbreaks.h"

#include "breaksettings.h"

#include "breakschedule.h"
#include "errorpath.h"
#include "formwindow.h"
#include "history.h"
#include "programinfo.h"
#include "programstart.h"
#include "scheduleclient.h"
#include "sessionbus.h"
#include "weekchart.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>

#include <cmath>

namespace {

// The hour and minute in the user's own way; without seconds, which some
// locales' short format (C's among them) has.
QString timeText(const QDateTime &at)
{
    // A default QLocale is made on each call, so the text follows the program's current default
    // locale. The C locale's "HH:mm:ss" becomes "HH:mm".
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QLatin1String(":ss"));
    return locale.toString(at.time(), format);
}

} // namespace

// The title is only marked for translation here; what is handed to Form is the English source
// text.
FrmBreaks::FrmBreaks()
    : Form(FormDesign{ QStringLiteral(QT_TR_NOOP("Breaks")), 6000, 5000, true, true })
{ }

// Defaulted here, where scheduleclient.h is included, because destroying manager_ needs the
// complete type.
FrmBreaks::~FrmBreaks() = default;

// Builds the controls, fills them from BreakSettings, lays them out and connects their signals
// last. That order matters: setting a value or a tick emits a change signal, and a handler
// connected earlier would write the settings back or call on a manager that is not there yet.
void FrmBreaks::createControls(FormWindow &window)
{
    // Laid out by Qt's layouts: the window takes the size its texts need in
    // every language and at every text size, and mirrors where the language
    // is written right to left.
    lblNoManager = new QLabel(
        tr("Breaks that come by themselves need a systemd user manager, which this session "
           "does not have. A break taken now works as always."),
        &window);
    lblNoManager->setObjectName(QStringLiteral("lblNoManager"));
    lblNoManager->setWordWrap(true);
    lblNoManager->hide();
    lblNotAnswering = new QLabel(tr("The systemd user manager is not answering. What the window "
                                    "shows may be out of date, and changes wait for it."),
                                 &window);
    lblNotAnswering->setObjectName(QStringLiteral("lblNotAnswering"));
    lblNotAnswering->setWordWrap(true);
    lblNotAnswering->hide();

    chkBreaks = new QCheckBox(tr("Take a break &every"), &window);
    chkBreaks->setObjectName(QStringLiteral("chkBreaks"));
    spnMinutes = new QSpinBox(&window);
    spnMinutes->setObjectName(QStringLiteral("spnMinutes"));
    // The range goes before the value, since a spin box clamps what it is given to the range it
    // has at that moment.
    spnMinutes->setRange(BreakSchedule::FewestMinutes, BreakSchedule::MostMinutes);
    spnMinutes->setValue(BreakSchedule::DefaultMinutes);
    // A value is taken once typed in whole (Enter, the arrows, leaving the
    // box), not at each digit.
    spnMinutes->setKeyboardTracking(false);
    spnMinutes->setAccessibleName(tr("Minutes between breaks"));
    //: after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number
    lblMinutes = new QLabel(tr("&min"), &window);
    lblMinutes->setObjectName(QStringLiteral("lblMinutes"));
    lblMinutes->setBuddy(spnMinutes);

    // How a break of the timer's is announced, and how often it may be put
    // off: Pausa's own settings, taken at the next break.
    const auto numberBox = [&](const char *name, const BreakSettings::Range &range, int value) {
        // The window is the parent and deletes the box. The default range is 0 to 99, so a value
        // of 120 set before setRange would be cut to 99.
        auto *box = new QSpinBox(&window);
        box->setObjectName(QLatin1String(name));
        // The bounds come from the same BreakSettings::Range as the setting itself, so the box and
        // the stored value agree on what is allowed.
        box->setRange(range.fewest, range.most);
        box->setValue(value);
        box->setKeyboardTracking(false);
        return box;
    };
    const auto labelFor = [&](const char *name, const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text, &window);
        label->setObjectName(QLatin1String(name));
        label->setBuddy(buddy);
        return label;
    };
    spnNotice = numberBox("spnNotice", BreakSettings::Notice, BreakSettings::noticeSeconds());
    //: after a number of seconds
    spnNotice->setSuffix(tr(" s"));
    //: the number of seconds a break is announced ahead, where it is 0
    spnNotice->setSpecialValueText(tr("not at all"));
    lblNotice = labelFor("lblNotice", tr("&Announce each break"), spnNotice);
    spnNotice->setAccessibleName(tr("Seconds a break is announced ahead"));
    spnPostpone
        = numberBox("spnPostpone", BreakSettings::Postpone, BreakSettings::postponeMinutes());
    //: after a number of minutes
    spnPostpone->setSuffix(tr(" min"));
    lblPostpone = labelFor("lblPostpone", tr("P&ostpone by"), spnPostpone);
    spnPostpone->setAccessibleName(tr("Minutes a postponement puts a break off"));
    spnPostpones
        = numberBox("spnPostpones", BreakSettings::Postpones, BreakSettings::postponesInARow());
    //: how many times in a row a break may be put off, where it is 0
    spnPostpones->setSpecialValueText(tr("never"));
    lblPostpones = labelFor("lblPostpones", tr("at mo&st"), spnPostpones);
    //: after the number of times a break may be put off
    lblInARow = new QLabel(tr("times in a row"), &window);
    lblInARow->setObjectName(QStringLiteral("lblInARow"));
    spnPostpones->setAccessibleName(tr("Times in a row a break may be put off"));

    // Short breaks for the eyes, beside the rest periods.
    chkShort = new QCheckBox(tr("S&hort breaks every"), &window);
    chkShort->setObjectName(QStringLiteral("chkShort"));
    spnShortEvery
        = numberBox("spnShortEvery", BreakSettings::ShortEvery, BreakSettings::shortEveryMinutes());
    spnShortEvery->setAccessibleName(tr("Minutes between short breaks"));
    //: between the minutes between short breaks and the seconds each lasts
    lblShortFor = new QLabel(tr("min for"), &window);
    lblShortFor->setObjectName(QStringLiteral("lblShortFor"));
    spnShortSeconds
        = numberBox("spnShortSeconds", BreakSettings::ShortSeconds, BreakSettings::shortSeconds());
    spnShortSeconds->setAccessibleName(tr("Seconds each short break lasts"));
    //: after the seconds each short break lasts
    lblShortSeconds = new QLabel(tr("s"), &window);
    lblShortSeconds->setObjectName(QStringLiteral("lblShortSeconds"));

    // The hours breaks may come in: none set, at any time.
    const BreakSettings::Hours hours = BreakSettings::hours();
    chkHours = new QCheckBox(tr("Only &from"), &window);
    chkHours->setObjectName(QStringLiteral("chkHours"));
    chkHours->setChecked(!hours.anyTime());
    const QString timeFormat = [] {
        QString format = QLocale().timeFormat(QLocale::ShortFormat);
        format.remove(QLatin1String(":ss"));
        return format;
    }();
    // Keyboard tracking is off here too, so timeChanged, which stores the hours, comes once a time
    // is typed in whole and not at each digit.
    const auto timeBox = [&](const char *name, const QTime &time, const QString &accessible) {
        auto *box = new QTimeEdit(time, &window);
        box->setObjectName(QLatin1String(name));
        box->setDisplayFormat(timeFormat);
        box->setKeyboardTracking(false);
        box->setAccessibleName(accessible);
        return box;
    };
    // With no hours stored the boxes offer 9:00 to 18:00 as a proposal; it is not in force while
    // chkHours is unticked.
    tmeFrom = timeBox("tmeFrom", hours.from.value_or(QTime(9, 0)), tr("Breaks only from"));
    //: between the two times of day breaks may come in
    lblTo = new QLabel(tr("to"), &window);
    lblTo->setObjectName(QStringLiteral("lblTo"));
    tmeTo = timeBox("tmeTo", hours.to.value_or(QTime(18, 0)), tr("Breaks only until"));
    //: before the days breaks may come on
    lblOn = new QLabel(tr("on"), &window);
    lblOn->setObjectName(QStringLiteral("lblOn"));
    // The days in the user's own names and week order.
    const QLocale locale;
    // The list is a member and outlives one call, so it is emptied before new boxes go in;
    // otherwise boxes of an earlier window would stay in it.
    chkDays.clear();
    const QList<Qt::DayOfWeek> weekdays{ Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday,
                                         Qt::Friday };
    for (int step = 0; step < 7; ++step) {
        // Qt counts days from Monday = 1 to Sunday = 7, hence the step down to 0-based and back.
        // Where the week starts on Sunday, step 0 gives (7 - 1 + 0) % 7 + 1 = 7, Sunday, and step
        // 1 gives 7 % 7 + 1 = 1, Monday.
        const auto day = Qt::DayOfWeek((int(locale.firstDayOfWeek()) - 1 + step) % 7 + 1);
        auto *box = new QCheckBox(locale.standaloneDayName(day, QLocale::ShortFormat), &window);
        box->setObjectName(QStringLiteral("chkDay%1").arg(int(day)));
        box->setAccessibleName(locale.standaloneDayName(day, QLocale::LongFormat));
        // An empty list of days has two meanings. With hours set it stands for every day, as
        // chkHours_Click stores it, so all boxes are ticked; with no hours at all, Monday to
        // Friday are ticked as a proposal.
        box->setChecked(hours.days.isEmpty() ? (hours.anyTime() ? weekdays.contains(day) : true)
                                             : hours.days.contains(day));
        // The position in chkDays depends on the locale's first day, so the box carries its day
        // number itself; chkHours_Click reads it back.
        box->setProperty("day", int(day));
        chkDays.append(box);
    }

    lblNext = new QLabel(&window);
    lblNext->setObjectName(QStringLiteral("lblNext"));
    lblNext->setWordWrap(true);
    lblNextShort = new QLabel(&window);
    lblNextShort->setObjectName(QStringLiteral("lblNextShort"));
    lblNextShort->hide();
    cmdPause = new QPushButton(tr("&Pause for an Hour"), &window);
    cmdPause->setObjectName(QStringLiteral("cmdPause"));
    cmdTakeBreak = new QPushButton(tr("Take a &Break Now"), &window);
    cmdTakeBreak->setObjectName(QStringLiteral("cmdTakeBreak"));

    // Shown while one program has kept breaks away for over an hour: busy
    // is busy, but a program that always holds the screen or the microphone
    // would keep every break away unseen.
    lblSkipping = new QLabel(&window);
    lblSkipping->setObjectName(QStringLiteral("lblSkipping"));
    lblSkipping->setWordWrap(true);
    lblSkipping->hide();
    cmdIgnore = new QPushButton(tr("&Never Skip a Break for It"), &window);
    cmdIgnore->setObjectName(QStringLiteral("cmdIgnore"));
    cmdIgnore->hide();

    lblWeek = new QLabel(tr("This &week"), &window);
    lblWeek->setObjectName(QStringLiteral("lblWeek"));
    chtWeek = new WeekChart(&window);
    chtWeek->setObjectName(QStringLiteral("chtWeek"));
    const QStringList columns{
        tr("Day"),           tr("Taken"),     tr("Cut short"),      tr("Skipped, resting"),
        tr("Skipped, busy"), tr("Postponed"), tr("Skipped by you"), tr("Short breaks")
    };
    // Without "Day", which is no count: seven names remain for the kinds of break.
    chtWeek->setLegend(columns.mid(1));
    chtWeek->setAccessibleName(tr("Chart of this week's breaks"));
    // Seven rows, one a day. The order of the columns is repeated by the cells in fillWeek, which
    // also picks out column 4 by number, so a change here has to be made there too.
    tblWeek = new QTableWidget(7, int(columns.size()), &window);
    tblWeek->setObjectName(QStringLiteral("tblWeek"));
    tblWeek->setHorizontalHeaderLabels(columns);
    tblWeek->verticalHeader()->hide();
    tblWeek->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblWeek->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab would otherwise walk from cell to cell; this way it leaves the table for cmdClose, as
    // the tab order below sets out.
    tblWeek->setTabKeyNavigation(false);
    tblWeek->setAccessibleName(tr("This week's breaks, one row a day"));
    lblWeek->setBuddy(tblWeek);

    cmdClose = new QPushButton(tr("&Close"), &window);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto *every = new QHBoxLayout;
    every->addWidget(chkBreaks);
    every->addWidget(spnMinutes);
    every->addWidget(lblMinutes);
    every->addStretch();
    auto *announcing = new QHBoxLayout;
    announcing->addWidget(lblNotice);
    announcing->addWidget(spnNotice);
    announcing->addStretch();
    auto *postponing = new QHBoxLayout;
    for (QWidget *control :
         QList<QWidget *>{ lblPostpone, spnPostpone, lblPostpones, spnPostpones, lblInARow })
        postponing->addWidget(control);
    postponing->addStretch();
    auto *shortRow = new QHBoxLayout;
    for (QWidget *control :
         QList<QWidget *>{ chkShort, spnShortEvery, lblShortFor, spnShortSeconds, lblShortSeconds })
        shortRow->addWidget(control);
    shortRow->addStretch();
    auto *hoursRow = new QHBoxLayout;
    for (QWidget *control : QList<QWidget *>{ chkHours, tmeFrom, lblTo, tmeTo, lblOn })
        hoursRow->addWidget(control);
    for (QCheckBox *day : std::as_const(chkDays))
        hoursRow->addWidget(day);
    hoursRow->addStretch();
    auto *actions = new QHBoxLayout;
    actions->addWidget(cmdPause);
    actions->addWidget(cmdTakeBreak);
    actions->addStretch();
    auto *skipping = new QHBoxLayout;
    skipping->addWidget(cmdIgnore);
    skipping->addStretch();
    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(cmdClose);
    // Given the window as parent, this layout becomes the window's own; the rows added to it with
    // addLayout are owned by it in turn.
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(lblNoManager);
    layout->addWidget(lblNotAnswering);
    layout->addLayout(every);
    layout->addLayout(announcing);
    layout->addLayout(postponing);
    layout->addLayout(shortRow);
    layout->addLayout(hoursRow);
    layout->addWidget(lblNext);
    layout->addWidget(lblNextShort);
    layout->addLayout(actions);
    layout->addWidget(lblSkipping);
    layout->addLayout(skipping);
    // Half a line of text, so the gap grows with the font.
    layout->addSpacing(lblWeek->fontMetrics().height() / 2);
    layout->addWidget(lblWeek);
    layout->addWidget(chtWeek);
    layout->addWidget(tblWeek);
    layout->addLayout(closing);
    // The window keeps to the layout's size hint: it shrinks and grows as labels are hidden and
    // shown, and the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each call puts its second control right after its first, so the calls form one chain and a
    // new control has to be worked in on both sides of its place.
    QWidget::setTabOrder(chkBreaks, spnMinutes);
    QWidget::setTabOrder(spnMinutes, spnNotice);
    QWidget::setTabOrder(spnNotice, spnPostpone);
    QWidget::setTabOrder(spnPostpone, spnPostpones);
    QWidget::setTabOrder(spnPostpones, chkShort);
    QWidget::setTabOrder(chkShort, spnShortEvery);
    QWidget::setTabOrder(spnShortEvery, spnShortSeconds);
    QWidget::setTabOrder(spnShortSeconds, chkHours);
    QWidget::setTabOrder(chkHours, tmeFrom);
    QWidget::setTabOrder(tmeFrom, tmeTo);
    // Carries the chain through the day boxes, whose order is known only at run time, from tmeTo
    // on to cmdPause.
    QWidget *previous = tmeTo;
    for (QCheckBox *day : std::as_const(chkDays)) {
        QWidget::setTabOrder(previous, day);
        previous = day;
    }
    QWidget::setTabOrder(previous, cmdPause);
    QWidget::setTabOrder(cmdPause, cmdTakeBreak);
    QWidget::setTabOrder(cmdTakeBreak, cmdIgnore);
    QWidget::setTabOrder(cmdIgnore, tblWeek);
    QWidget::setTabOrder(tblWeek, cmdClose);
    setCancelButton(cmdClose);
    // Enter takes a typed interval; it presses no button.
    for (QPushButton *button :
         { cmdPause.data(), cmdTakeBreak.data(), cmdIgnore.data(), cmdClose.data() })
        button->setAutoDefault(false);

    // Only set up here; Form_Load starts it. tmrInterval runs when spnMinutes changes.
    tmrRefresh = new QTimer(&window);
    tmrRefresh->setInterval(RefreshMs);
    tmrInterval = new QTimer(&window);
    tmrInterval->setSingleShot(true);
    tmrInterval->setInterval(IntervalSettleMs);

    // The box's state is what counts, however it changed: a click, Space,
    // or an assistive technology's Toggle action, which sends no click.
    connect(chkBreaks, &QCheckBox::toggled, this, &FrmBreaks::chkBreaks_Click);
    // An interval is taken once the user has finished with it: Enter,
    // leaving the box, or a moment after the arrows' last step.
    connect(spnMinutes, &QSpinBox::valueChanged, this, &FrmBreaks::spnMinutes_Change);
    // On Enter the box emits valueChanged first, which starts tmrInterval, and editingFinished
    // after it, which then has the interval sent without the wait.
    connect(spnMinutes, &QSpinBox::editingFinished, this, &FrmBreaks::spnMinutes_EditingFinished);
    connect(tmrInterval, &QTimer::timeout, this, &FrmBreaks::tmrInterval_Timer);
    connect(spnNotice, &QSpinBox::valueChanged, this, &FrmBreaks::spnNotice_Change);
    connect(spnPostpone, &QSpinBox::valueChanged, this, &FrmBreaks::spnPostpone_Change);
    connect(spnPostpones, &QSpinBox::valueChanged, this, &FrmBreaks::spnPostpones_Change);
    connect(chkShort, &QCheckBox::toggled, this, &FrmBreaks::chkShort_Click);
    connect(spnShortEvery, &QSpinBox::valueChanged, this, &FrmBreaks::spnShortEvery_Change);
    connect(spnShortSeconds, &QSpinBox::valueChanged, this, &FrmBreaks::spnShortSeconds_Change);
    connect(chkHours, &QCheckBox::toggled, this, &FrmBreaks::chkHours_Click);
    // The hours are stored as one value, so the box, both times and the days share a handler that
    // gathers them all anew.
    connect(tmeFrom, &QTimeEdit::timeChanged, this, &FrmBreaks::chkHours_Click);
    connect(tmeTo, &QTimeEdit::timeChanged, this, &FrmBreaks::chkHours_Click);
    for (QCheckBox *day : std::as_const(chkDays))
        connect(day, &QCheckBox::toggled, this, &FrmBreaks::chkHours_Click);
    // The ticks above were set before anything was connected, so the enabled state has to be
    // brought in line once by hand.
    showHoursEnabled();
    connect(cmdPause, &QPushButton::clicked, this, &FrmBreaks::cmdPause_Click);
    connect(cmdTakeBreak, &QPushButton::clicked, this, &FrmBreaks::cmdTakeBreak_Click);
    connect(cmdIgnore, &QPushButton::clicked, this, &FrmBreaks::cmdIgnore_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FrmBreaks::cmdClose_Click);
    connect(tmrRefresh, &QTimer::timeout, this, &FrmBreaks::tmrRefresh_Timer);
}

// The way to the manager for handlers that change something. It raises an error, worded like
// lblNoManager, while no manager has been found, which includes the time before the first
// managerFound. Call it inside withErrorPath.
ScheduleClient &FrmBreaks::manager()
{
    if (!manager_ || !haveManager_)
        raiseError(ErrorNumber::InvalidProcedureCall, lblNoManager->text());
    return *manager_;
}

// Sets up the client and a first, empty view, without asking the manager or the history for
// anything yet. The signals are connected before find() is first called, so no answer is missed.
void FrmBreaks::Form_Load()
{
    withErrorPath(*this, [&] {
        manager_ = std::make_unique<ScheduleClient>();
        connect(manager_.get(), &ScheduleClient::found, this, &FrmBreaks::managerFound);
        connect(manager_.get(), &ScheduleClient::stateRead, this,
                [this](const BreakSchedule::State &state) {
                    // An answer ends a stall: the notice goes and the timer returns from
                    // StalledRefreshMs to its usual pace.
                    lblNotAnswering->hide();
                    tmrRefresh->setInterval(RefreshMs);
                    showSchedule(state);
                    managerAnswered_ = true;
                });
        // Until an interval asked for is done, the box keeps the user's.
        connect(manager_.get(), &ScheduleClient::changeDone, this,
                [this](ScheduleClient::Change change) {
                    // Counts down what tmrInterval_Timer counted up. Other changes don't touch the
                    // count, and it stops at 0.
                    if (change == ScheduleClient::Change::Interval)
                        intervalsInFlight_ = std::max(0, intervalsInFlight_ - 1);
                });
        connect(manager_.get(), &ScheduleClient::notAnswering, this, &FrmBreaks::showNotAnswering);
        // The refusal arrives as a signal, with nobody to catch it, so it is thrown anew inside
        // withErrorPath and is handled like an error raised in a handler.
        connect(manager_.get(), &ScheduleClient::refused, this,
                [this](const PausaError &error) { withErrorPath(*this, [&] { throw error; }); });
        // These are set afresh because Form_Unload drops the client, so a form loaded again starts
        // as if nothing had been asked.
        haveManager_ = false;
        managerAnswered_ = false;
        weekRead_ = false;
        intervalsInFlight_ = 0;
        // The week's days without their counts until the history is read:
        // the window has nearly its size from the start, at little cost.
        QList<DaySummary> days;
        // From six days ago to today, oldest first: seven days for the table's seven rows.
        for (int back = 6; back >= 0; --back)
            days << DaySummary{ QDate::currentDate().addDays(-back) };
        fillWeek(days, false);
        lblNext->setText(tr("Asking the user manager…"));
        // The window maps first; the manager and the history are read once
        // it has.
        window()->installEventFilter(this);
        tmrRefresh->setInterval(RefreshMs);
        tmrRefresh->start();
    });
}

// Waits for the window's first paint, then takes itself off, so the reading is set going once. The
// zero timer puts the reading off until this paint event has been dealt with, and the event itself
// goes on to the base class.
bool FrmBreaks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::Paint) {
        window()->removeEventFilter(this);
        QTimer::singleShot(0, this, &FrmBreaks::readAfterMapping);
    }
    return Form::eventFilter(watched, event);
}

// Does the first reading, once the window is on the screen. The history needs no manager and is
// shown without waiting for its answer.
void FrmBreaks::readAfterMapping()
{
    withErrorPath(*this, [&] {
        // The form may have been unloaded between the paint and this call, and manager_ is then
        // gone.
        if (!isLoaded() || !manager_)
            return;
        // A manager that comes onto the bus later (a user bus started by
        // its socket, say) is found when it does.
        if (sessionBusKnown() && !managerWatch_) {
            // Made once, only when the session bus is known, and owned by the window; Form_Unload
            // deletes it sooner.
            managerWatch_ = new QDBusServiceWatcher(
                QStringLiteral("org.freedesktop.systemd1"), QDBusConnection::sessionBus(),
                QDBusServiceWatcher::WatchForRegistration, window());
            // Registration of the service leads to managerFound again, which brings the hidden
            // controls back. The handler uses manager_ without testing it, so the watcher must not
            // outlive it.
            connect(managerWatch_, &QDBusServiceWatcher::serviceRegistered, this,
                    [this] { manager_->find(); });
        }
        manager_->find();
        showSkipping();
        showWeek();
        weekRead_ = true;
    });
}

// Answers false before Form_Load and after Form_Unload, when there is no client.
bool FrmBreaks::isAsking() const
{
    return manager_ && manager_->isAsking();
}

// Runs at the first answer to find() and again when the service registers later, so it has to
// switch the controls both ways.
void FrmBreaks::managerFound(bool there)
{
    haveManager_ = there;
    // Without a manager there is no state to wait for, so that counts as answered; with one, the
    // flag waits for stateRead.
    managerAnswered_ = !there;
    // Without a manager the window offers only what it can do.
    lblNoManager->setVisible(!there);
    for (QWidget *control :
         QList<QWidget *>{ chkBreaks, spnMinutes, lblMinutes, lblNotice, spnNotice, lblPostpone,
                           spnPostpone, lblPostpones, spnPostpones, lblInARow, lblNext, cmdPause,
                           chkShort, spnShortEvery, lblShortFor, spnShortSeconds, lblShortSeconds })
        control->setVisible(there);
    // Only hidden here: whether it shows depends on the state, and showSchedule decides that.
    if (!there)
        lblNextShort->hide();
    // The answer comes through stateRead and fills the controls just shown.
    if (there)
        manager_->read();
}

// What the window shows stays as it was; the notice is taken away by the next stateRead.
void FrmBreaks::showNotAnswering()
{
    lblNotAnswering->show();
    // Asked again soon, to catch up once it answers.
    tmrRefresh->setInterval(StalledRefreshMs);
    tmrRefresh->start();
}

void FrmBreaks::Form_Unload()
{
    // The filter is still installed if the form is unloaded before its first paint.
    if (window())
        window()->removeEventFilter(this);
    // A timeout after this point would reach manager() with no client and raise an error.
    tmrInterval->stop();
    // Goes before manager_, which its handler calls on.
    delete managerWatch_;
    manager_.reset();
    haveManager_ = false;
}

// The manager is asked only if it was found; its answer comes later through stateRead. The history
// is read in any case, since breaks are recorded there whether or not a manager runs the timer.
void FrmBreaks::Refresh()
{
    if (manager_ && haveManager_)
        manager_->read();
    showSkipping();
    showWeek();
}

// Names the program that has kept breaks away and offers to ignore it. lblSkipping, cmdIgnore and
// skippingFor_ are set together, so the button acts on the program the text names.
void FrmBreaks::showSkipping()
{
    std::optional<SkipRun> run = History::longSkipRun(QDateTime::currentDateTime());
    // Once named as no reason, the run is over, though its records stay.
    if (run && BreakSettings::ignoredPrograms().contains(run->program, Qt::CaseInsensitive))
        run.reset();
    // Empty when there is no such run, which cmdIgnore_Click takes as nothing to do.
    skippingFor_ = run ? run->program : QString();
    if (run)
        //: %1 is a program as the skips name it, %2 a time of day
        lblSkipping->setText(tr("Every break since %2 has been skipped because %1 is busy. If "
                                "%1 runs all the time, breaks can come over it.")
                                 .arg(run->program, timeText(run->since)));
    lblSkipping->setVisible(bool(run));
    cmdIgnore->setVisible(bool(run));
}

// Brings the controls in line with the state the manager reported. It runs at each answer, so it
// must not send anything back or disturb what the user is doing.
void FrmBreaks::showSchedule(const BreakSchedule::State &state)
{
    {
        // Without the blockers, setChecked and setValue would set off chkBreaks_Click and
        // spnMinutes_Change, and the state just read would go back to the manager as a change
        // asked for by the user.
        const QSignalBlocker quietBox(chkBreaks);
        const QSignalBlocker quietMinutes(spnMinutes);
        // Ticked if either holds: the timer is running now, or it is enabled.
        chkBreaks->setChecked(state.on || state.enabled);
        // Never over a number the user is typing, nor one on its way.
        const bool typing = spnMinutes->cleanText() != QLocale().toString(spnMinutes->value());
        // Three stages of the user's own number are spared: half typed (the text reads "4" while
        // the value is still 50), taken but waiting for tmrInterval, and sent but not yet done.
        // Overwriting it at any of them would make the box jump back to the old interval.
        if (!typing && !tmrInterval->isActive() && intervalsInFlight_ == 0)
            spnMinutes->setValue(state.intervalMinutes);
    }
    {
        // Blocked for the same reason: chkShort_Click would ask for the change again.
        const QSignalBlocker quietShort(chkShort);
        chkShort->setChecked(state.shortOn);
    }
    // Short breaks may be on with no time known yet; the line stays hidden then.
    lblNextShort->setVisible(state.shortOn && state.nextShortBreak);
    if (state.shortOn && state.nextShortBreak)
        //: %1 is a time of day
        lblNextShort->setText(tr("Next short break at %1").arg(timeText(*state.nextShortBreak)));
    // Kept for cmdPause_Click, so that the button does what its text says.
    paused_ = bool(state.pausedUntil);
    cmdPause->setText(paused_ ? tr("&Resume") : tr("&Pause for an Hour"));
    cmdPause->setEnabled(state.on);

    QString next;
    const QDateTime now = QDateTime::currentDateTime();
    // The first case that fits wins, so the order is the rule: off hides all else, a pause goes
    // before a running break, and a time to ask again goes before the next regular break.
    if (!state.on) {
        next = tr("Breaks are off");
    } else if (state.pausedUntil) {
        next = tr("Paused until %1").arg(timeText(*state.pausedUntil));
    } else if (state.breakRunning) {
        next = tr("A break is on now");
    } else if (state.askAgainAt) {
        // The recorded reason is used only if the latest break was in fact skipped as busy; with
        // no record, or another outcome, a general sentence takes its place.
        const std::optional<BreakRecord> last = History::latest();
        const QString why = last && last->outcome == BreakOutcome::SkippedBusy
            ? last->reason
            : tr("The last break was skipped: you were busy.");
        next = tr("%1 Pausa asks again at %2.").arg(why, timeText(*state.askAgainAt));
    } else if (state.nextBreak) {
        // Rounded up, so a break 61 seconds away is 2 minutes off and one 60 seconds away is 1. A
        // time already past gives 0, not a negative number.
        const int minutes = std::max(0, int(std::ceil(now.secsTo(*state.nextBreak) / 60.0)));
        const char *source = QT_TR_N_NOOP("Next break at %1 (in %n minutes)");
        // The same text goes into both the translated and the untranslated sentence, so that the
        // comparison below can match.
        const QString at = timeText(*state.nextBreak);
        next = tr(source, nullptr, minutes).arg(at);
        // English has its singular written out; another language has a form
        // for each of its plural kinds.
        const QString untranslated = QString::fromLatin1(source)
                                         .replace(QLatin1String("%n"), QString::number(minutes))
                                         .arg(at);
        // With one minute and no translation, both read "Next break at 14:30 (in 1 minutes)", and
        // the singular replaces it. A translated sentence differs from the English one and is
        // kept.
        if (minutes == 1 && next == untranslated)
            next = QStringLiteral("Next break at %1 (in 1 minute)").arg(at);
    } else {
        next = tr("No break is due yet");
    }
    lblNext->setText(next);
}

void FrmBreaks::showWeek()
{
    fillWeek(History::week(QDate::currentDate()), true);
}

// Fills the chart and the table, then fits the table's size to its contents. Without counts just
// the day column is written, so the other cells stay blank instead of claiming zeros.
void FrmBreaks::fillWeek(const QList<DaySummary> &week, bool withCounts)
{
    chtWeek->setWeek(week);
    const QLocale locale;
    // Bounded by both sizes: days beyond the table's rows are left out, and with fewer days the
    // remaining rows keep what they hold.
    for (int row = 0; row < week.size() && row < tblWeek->rowCount(); ++row) {
        const DaySummary &day = week[row];
        QString cutShort = locale.toString(day.cutShort);
        // Two breaks cut short after 14 minutes of rest in all read "2 (14 min rested)"; with
        // none, the cell is a plain 0.
        if (day.cutShort > 0)
            cutShort = tr("%1 (%2 min rested)")
                           .arg(cutShort, locale.toString(day.minutesRestedCutShort));
        QString busy = locale.toString(day.skippedBusy);
        // In the order of the column headings from createControls.
        const QStringList cells{ locale.toString(day.day, QLocale::LongFormat),
                                 locale.toString(day.whole),
                                 cutShort,
                                 locale.toString(day.skippedResting),
                                 busy,
                                 locale.toString(day.postponed),
                                 locale.toString(day.skippedByYou),
                                 locale.toString(day.shortBreaks) };
        for (int column = 0; column < (withCounts ? cells.size() : 1); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            // Column 4, counted from 0, is "Skipped, busy".
            if (column == 4 && !day.busyReasons.isEmpty()) {
                // The reasons, for the eye on hovering and read with the cell.
                const QString reasons = day.busyReasons.join(QLatin1Char('\n'));
                item->setToolTip(reasons);
                // A screen reader gets the count and the reasons in one line, such as "3: first;
                // second", since the tooltip is out of its easy reach.
                item->setData(Qt::AccessibleTextRole,
                              busy + QStringLiteral(": ")
                                  + day.busyReasons.join(QStringLiteral("; ")));
            }
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // at each refresh does not pile items up.
            tblWeek->setItem(row, column, item);
        }
    }
    // Must come before the widths are added up, as it is what sets them.
    tblWeek->resizeColumnsToContents();
    // The whole table shows, without scrolling, in every language.
    int width = 2 * tblWeek->frameWidth();
    // Frame on both sides plus all columns gives the width; the height adds the header and the
    // rows in the same way.
    for (int column = 0; column < tblWeek->columnCount(); ++column)
        width += tblWeek->columnWidth(column);
    int height = 2 * tblWeek->frameWidth() + tblWeek->horizontalHeader()->height();
    for (int row = 0; row < tblWeek->rowCount(); ++row)
        height += tblWeek->rowHeight(row);
    // The size fits exactly, so a scroll bar would only take room away from the cells and bring on
    // the other one.
    tblWeek->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblWeek->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window's layout follows this size, so longer texts widen the window itself.
    tblWeek->setFixedSize(width, height);
}

void FrmBreaks::chkBreaks_Click()
{
    withErrorPath(*this, [&] {
        // The interval goes along with this change, so a wait still running for it would send the
        // same number a second time.
        tmrInterval->stop();
        manager().change(chkBreaks->isChecked() ? ScheduleClient::Change::TurnOn
                                                : ScheduleClient::Change::TurnOff,
                         spnMinutes->value());
    });
}

// Starting a running timer begins its wait anew, so stepping from 50 to 55 with the arrows sends
// one interval, 55, after the last step.
void FrmBreaks::spnMinutes_Change()
{
    withErrorPath(*this, [&] { tmrInterval->start(); });
}

// Leaving the box also ends editing when nothing was changed; with no wait running there is
// nothing to send.
void FrmBreaks::spnMinutes_EditingFinished()
{
    withErrorPath(*this, [&] {
        if (tmrInterval->isActive())
            tmrInterval_Timer();
    });
}

// Runs on the timeout, or straight from spnMinutes_EditingFinished when the user is done sooner.
void FrmBreaks::tmrInterval_Timer()
{
    withErrorPath(*this, [&] {
        // Matters for the direct call: the single-shot timer is still running then and would send
        // the interval again.
        tmrInterval->stop();
        // From here until changeDone, showSchedule leaves the box alone; an answer read in between
        // may still hold the old interval.
        ++intervalsInFlight_;
        manager().change(ScheduleClient::Change::Interval, spnMinutes->value());
    });
}

// Goes by the state last shown, the one the button's text was made from.
void FrmBreaks::cmdPause_Click()
{
    withErrorPath(*this, [&] {
        manager().change(paused_ ? ScheduleClient::Change::Resume : ScheduleClient::Change::Pause);
    });
}

// Starts the program directly and not through manager(), so it works in a session without a user
// manager.
void FrmBreaks::cmdTakeBreak_Click()
{
    withErrorPath(*this, [&] {
        // A rest period of its own, whose end makes the next break count
        // from then, as any break's does.
        startOnItsOwn(programFile(QStringLiteral("pausa")), {});
    });
}

void FrmBreaks::spnNotice_Change()
{
    withErrorPath(*this, [&] { BreakSettings::setNoticeSeconds(spnNotice->value()); });
}

void FrmBreaks::spnPostpone_Change()
{
    withErrorPath(*this, [&] { BreakSettings::setPostponeMinutes(spnPostpone->value()); });
}

void FrmBreaks::spnPostpones_Change()
{
    withErrorPath(*this, [&] { BreakSettings::setPostponesInARow(spnPostpones->value()); });
}

void FrmBreaks::chkShort_Click()
{
    withErrorPath(*this, [&] {
        // Stored first, so the number is kept even if manager() raises an error.
        BreakSettings::setShortEveryMinutes(spnShortEvery->value());
        manager().change(chkShort->isChecked() ? ScheduleClient::Change::ShortOn
                                               : ScheduleClient::Change::ShortOff,
                         spnShortEvery->value());
    });
}

void FrmBreaks::spnShortEvery_Change()
{
    withErrorPath(*this, [&] {
        BreakSettings::setShortEveryMinutes(spnShortEvery->value());
        // While short breaks are off the number is just stored; chkShort_Click sends it along when
        // they are turned on.
        if (chkShort->isChecked())
            manager().change(ScheduleClient::Change::ShortInterval, spnShortEvery->value());
    });
}

void FrmBreaks::spnShortSeconds_Change()
{
    withErrorPath(*this, [&] { BreakSettings::setShortSeconds(spnShortSeconds->value()); });
}

// Disabled controls keep their times and ticks, so ticking chkHours again brings the same hours
// back into force.
void FrmBreaks::showHoursEnabled()
{
    for (QWidget *control : QList<QWidget *>{ tmeFrom, lblTo, tmeTo, lblOn })
        control->setEnabled(chkHours->isChecked());
    for (QCheckBox *day : std::as_const(chkDays))
        day->setEnabled(chkHours->isChecked());
}

void FrmBreaks::chkHours_Click()
{
    withErrorPath(*this, [&] {
        showHoursEnabled();
        // Starts out empty and is stored that way when chkHours is unticked, which lifts the limit
        // on both hours and days.
        BreakSettings::Hours hours;
        if (chkHours->isChecked()) {
            hours.from = tmeFrom->time();
            hours.to = tmeTo->time();
            for (QCheckBox *day : std::as_const(chkDays))
                if (day->isChecked())
                    hours.days << Qt::DayOfWeek(day->property("day").toInt());
            // Every day ticked is every day.
            if (hours.days.size() == 7)
                hours.days.clear();
        }
        BreakSettings::setHours(hours);
    });
}

void FrmBreaks::cmdIgnore_Click()
{
    withErrorPath(*this, [&] {
        // Nothing is named, or the program was already dealt with by an earlier click.
        if (skippingFor_.isEmpty())
            return;
        QStringList ignored = BreakSettings::ignoredPrograms();
        // Compared without regard to case, as showSkipping does, so one program is not listed
        // twice under two spellings.
        if (!ignored.contains(skippingFor_, Qt::CaseInsensitive))
            ignored << skippingFor_;
        BreakSettings::setIgnoredPrograms(ignored);
        // This confirmation stands until the next refresh, when showSkipping finds the program
        // among the ignored ones and drops its run.
        lblSkipping->setText(tr("Breaks will come while %1 runs.").arg(skippingFor_));
        cmdIgnore->hide();
        skippingFor_.clear();
    });
}

void FrmBreaks::cmdClose_Click()
{
    withErrorPath(*this, [&] { Unload(); });
}

// Comes at RefreshMs, or at StalledRefreshMs while the manager is not answering.
void FrmBreaks::tmrRefresh_Timer()
{
    withErrorPath(*this, [&] { Refresh(); });
}
