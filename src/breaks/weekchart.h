#pragma once

#include "history.h"

#include <QList>
#include <QWidget>

// The week's breaks as a small bar chart, one bar a day, each bar stacked
// from what became of that day's breaks, with a legend. Drawn in the
// palette's own colours; the same numbers are in the table beside it, which
// is what a screen reader reads.
class WeekChart : public QWidget
{
    Q_OBJECT

public:
    explicit WeekChart(QWidget *parent = nullptr);

    void setWeek(const QList<DaySummary> &week);
    // The legend's words, in the order of the stack from the bottom.
    void setLegend(const QStringList &words);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<DaySummary> week_;
    QStringList legend_;
};
