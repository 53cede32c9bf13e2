#include "errorpath.h"

#include "numbertext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSet>
#include <QtDebug>

namespace {
// The boxes waiting for an answer, by title and text. Ticks go on while a box
// waits, and a tick that fails the same way each time must not pile up boxes.
QSet<QPair<QString, QString>> &openBoxes()
{
    static QSet<QPair<QString, QString>> boxes;
    return boxes;
}
} // namespace

QString errorReportText(const PausaError &error)
{
    return QCoreApplication::translate("ErrorPath", "Unexpected Runtime Error '%1':")
               .arg(decimalText(error.number))
        + QStringLiteral("\r\n\r\n") + error.description;
}

void ReportError(Form &window, const PausaError &error)
{
    // A box about a window comes with the window shown.
    window.endShowingHold();
    const QString title = window.Caption();
    const QString text = errorReportText(error);
    qWarning().noquote() << QCoreApplication::translate("ErrorPath", "%1: error").arg(title)
                         << error.number << error.description;

    const QPair<QString, QString> key{ title, text };
    if (openBoxes().contains(key))
        return; // the same box already waits; the failure is logged above
    openBoxes().insert(key);

    // No parent: the window may be unloaded while the box waits, and a box
    // must not die with it. Application-modal keeps it above all our windows.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    openBoxes().remove(key);
}
