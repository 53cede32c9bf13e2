/*
 * Marks a window with a dynamic property, which an accessibility factory installed once for the
 * process reads to give it the alert role.
 */
#include "alertrole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char *const AlertProperty = "pausaAlert";

QAccessibleInterface *asAlert(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->property(AlertProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    // Null passes the object on to Qt's other factories.
    return nullptr;
}

} // namespace

void makeAnAlert(QWidget &window)
{
    static const bool installed = [] {
        QAccessible::installFactory(asAlert);
        return true;
    }();
    Q_UNUSED(installed);
    // Qt caches an object's interface, so the mark counts only if set before the first query.
    window.setProperty(AlertProperty, true);
}
