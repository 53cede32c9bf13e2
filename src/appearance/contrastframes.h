#pragma once

#include <QProxyStyle>

// The application's style, with the frames of its text boxes drawn in the
// text's own colour while higher contrast is on: the style draws them in a
// shade of the window's colour, which on a white or black window can hardly
// be seen. Twice as thick where the box has the focus. Nothing else changes.
class ContrastFrames : public QProxyStyle
{
    Q_OBJECT

public:
    ContrastFrames();

    void setHigherContrast(bool on) { higherContrast_ = on; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    bool higherContrast_ = false;
};
