/*
 * Draws a stacked bar for each day in the stored week, under a one-line legend, using plain
 * QPainter calls. The setters only store their data and ask for a repaint; the paint event works
 * out the whole picture anew from the stored week, the legend words and the widget's current size.
 * A part's index ties together its fill, its count and its legend word, so the three orders have
 * to agree.
 */
#include "weekchart.h"

#include <QLocale>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace {

// One colour for each part of a bar, from the palette, so that dark and
// higher-contrast styles draw the chart in their own colours; the parts are
// told apart by their fill as well, for a user who does not tell colours
// apart.
struct Part
{
    QPalette::ColorRole role;
    Qt::BrushStyle fill;
};
constexpr std::array<Part, 7> Parts{ {
    { QPalette::Highlight, Qt::SolidPattern },
    { QPalette::Highlight, Qt::Dense4Pattern },
    { QPalette::WindowText, Qt::BDiagPattern },
    { QPalette::WindowText, Qt::SolidPattern },
    { QPalette::WindowText, Qt::Dense6Pattern },
    { QPalette::WindowText, Qt::CrossPattern },
    { QPalette::Highlight, Qt::HorPattern },
} };

std::array<int, 7> counts(const DaySummary &day)
{
    // The order here must follow Parts, as the paint code pairs a count with its fill by index
    // alone.
    return { day.whole,     day.cutShort,     day.skippedResting, day.skippedBusy,
             day.postponed, day.skippedByYou, day.shortBreaks };
}

} // namespace

WeekChart::WeekChart(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void WeekChart::setWeek(const QList<DaySummary> &week)
{
    week_ = week;
    update();
}

void WeekChart::setLegend(const QStringList &words)
{
    legend_ = words;
    // The size hint depends on the words, so the layout has to ask for it again; a new week leaves
    // it unchanged.
    updateGeometry();
    update();
}

QSize WeekChart::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    int legendWidth = 0;
    for (const QString &word : legend_)
        legendWidth += line + metrics.horizontalAdvance(word) + line;
    // At least three line heights for each of seven days: with a line of 16 pixels, 336 wide and
    // 128 high, or wider if the legend needs it.
    return { std::max(legendWidth, 7 * 3 * line), 8 * line };
}

void WeekChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const QRect area = rect();

    // The legend along the top.
    int x = 0;
    // Stops at the shorter of the two lists, so a surplus word never indexes past Parts.
    for (qsizetype i = 0; i < legend_.size() && i < qsizetype(Parts.size()); ++i) {
        const int width = line + metrics.horizontalAdvance(legend_[i]) + line;
        QRect box(x, 0, line * 3 / 4, line * 3 / 4);
        QRect text(x + line, 0, width - line, line);
        if (mirrored) {
            box.moveRight(area.right() - x);
            text.moveRight(box.left() - line / 4);
        }
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(QBrush(palette().color(Parts[size_t(i)].role), Parts[size_t(i)].fill));
        painter.drawRect(box);
        painter.drawText(text, Qt::AlignVCenter | (mirrored ? Qt::AlignRight : Qt::AlignLeft),
                         legend_[i]);
        x += width;
    }

    // The bars, the oldest day first in the reading direction, each day's
    // name below its bar.
    const int top = line + line / 2;
    const int bottom = area.height() - line - 2;
    // Starting at 1 keeps the division below valid for a week without breaks.
    int most = 1;
    for (const DaySummary &day : week_) {
        const auto parts = counts(day);
        most = std::max(most, parts[0] + parts[1] + parts[2] + parts[3]);
    }
    // At least one column, so that an empty week does not divide by zero.
    const int columns = int(std::max<qsizetype>(1, week_.size()));
    const int columnWidth = area.width() / columns;
    const QLocale locale;
    for (int i = 0; i < week_.size(); ++i) {
        // Right to left, day 0 of 7 goes to column 6, the rightmost.
        const int column = mirrored ? columns - 1 - i : i;
        const int left = column * columnWidth + columnWidth / 4;
        const int width = columnWidth / 2;
        int y = bottom;
        const auto parts = counts(week_[i]);
        for (size_t part = 0; part < Parts.size(); ++part) {
            // Whole pixels, rounded down: 3 of 7 over 100 pixels gives 42, and a part that comes
            // to 0 is left out.
            const int height = parts[part] * (bottom - top) / most;
            if (height <= 0)
                continue;
            painter.setPen(palette().color(QPalette::WindowText));
            painter.setBrush(QBrush(palette().color(Parts[part].role), Parts[part].fill));
            painter.drawRect(left, y - height, width, height);
            // The next part stands on top of this one.
            y -= height;
        }
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(column * columnWidth, bottom + 2, columnWidth, line),
                         Qt::AlignHCenter | Qt::AlignTop,
                         locale.dayName(week_[i].day.dayOfWeek(), QLocale::ShortFormat));
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, bottom, area.width(), bottom);
}
