/*
 * Turns an error number into translated wording and throws both as the program's error value.
 * raiseError builds its description on errorName, which also serves code that needs the wording
 * alone. The text is looked up at each call, so it follows the translators installed at that
 * moment.
 */
#include "pausaerror.h"

#include <QCoreApplication>

QString errorName(ErrorNumber number)
{
    // Without a default label, a compiler that warns about unhandled enumerators can point out a
    // new number that has no wording.
    switch (number) {
    case ErrorNumber::InvalidProcedureCall:
        return QCoreApplication::translate("PausaError", "Invalid procedure call or argument");
    case ErrorNumber::Overflow:
        return QCoreApplication::translate("PausaError", "Overflow");
    case ErrorNumber::OutOfMemory:
        return QCoreApplication::translate("PausaError", "Out of memory");
    case ErrorNumber::TypeMismatch:
        return QCoreApplication::translate("PausaError", "Type mismatch");
    case ErrorNumber::InternalError:
        return QCoreApplication::translate("PausaError", "Internal error");
    case ErrorNumber::FileNotFound:
        return QCoreApplication::translate("PausaError", "File not found");
    case ErrorNumber::PathFileAccessError:
        return QCoreApplication::translate("PausaError", "Path/File access error");
    case ErrorNumber::PathNotFound:
        return QCoreApplication::translate("PausaError", "Path not found");
    case ErrorNumber::InvalidFileFormat:
        return QCoreApplication::translate("PausaError", "Invalid file format");
    case ErrorNumber::InvalidPropertyValue:
        return QCoreApplication::translate("PausaError", "Invalid property value");
    case ErrorNumber::FormAlreadyDisplayed:
        return QCoreApplication::translate("PausaError",
                                           "Form already displayed; can't show modally");
    case ErrorNumber::InvalidPicture:
        return QCoreApplication::translate("PausaError", "Invalid picture");
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return QCoreApplication::translate("PausaError", "Application-defined or object-defined error");
}

void raiseError(ErrorNumber number, const QString &detail)
{
    QString description = errorName(number);
    // PathNotFound with the detail "/x" gives "Path not found: /x"; an empty detail adds no colon.
    if (!detail.isEmpty())
        description += QStringLiteral(": ") + detail;
    throw PausaError{ static_cast<qint32>(number), description };
}
