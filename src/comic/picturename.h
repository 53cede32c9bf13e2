#pragma once

#include <QWidget>

// The picture a window shows, as assistive technology reads it: a graphic
// named with the picture's file name. It covers the window and draws
// nothing, so that the window's own picture shows through it.
class PictureName : public QWidget
{
    Q_OBJECT

public:
    explicit PictureName(QWidget *window);

    // Names the picture now shown.
    void showPicture(const QString &fileName);

protected:
    // Follows the window's size.
    bool eventFilter(QObject *watched, QEvent *event) override;
};
