/*
 * A child widget laid over the window carries the file name as its accessible name, a factory
 * registered with Qt gives it the graphic role, and an event filter on the window keeps the two
 * the same size.
 */
#include "picturename.h"

#include <QAccessibleWidget>
#include <QEvent>

namespace {

QAccessibleInterface *pictureNameAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("PictureName") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

PictureName::PictureName(QWidget *window)
    : QWidget(window)
{
    // A static's initialiser runs once per process, so a second PictureName does not install the
    // factory again.
    static const bool installed = (QAccessible::installFactory(pictureNameAccessible), true);
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    window->installEventFilter(this);
    hide(); // until a picture is shown
}

void PictureName::showPicture(const QString &fileName)
{
    setAccessibleName(fileName);
    show();
}

bool PictureName::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}
