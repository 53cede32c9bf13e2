/*
 * Paints the base style's element first, then strokes plain rectangles over a text box's finished
 * frame, leaving its inside as drawn.
 */
#include "contrastframes.h"

#include <QPainter>
#include <QStyleOption>

ContrastFrames::ContrastFrames() = default;

void ContrastFrames::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (!higherContrast_ || element != PE_PanelLineEdit)
        return;
    const int lines = option->state & State_HasFocus ? 2 : 1;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::WindowText), 0));
    painter->setBrush(Qt::NoBrush);
    // An outline reaches one pixel past its rectangle's width and height, hence the extra -1: a
    // box 100 wide gets pixels 0 to 99, then 1 to 98 with focus.
    for (int line = 0; line < lines; ++line)
        painter->drawRect(option->rect.adjusted(line, line, -1 - line, -1 - line));
    painter->restore();
}
