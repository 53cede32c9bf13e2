#pragma once

#include <QString>
#include <QtGlobal>

// The numbers the program reports. They follow the numbering long used by
// classic desktop runtimes, so a user who searches for one finds its meaning.
enum class ErrorNumber : qint32 {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    TypeMismatch = 13,
    InternalError = 51,
    FileNotFound = 53,
    PathFileAccessError = 75,
    PathNotFound = 76,
    InvalidFileFormat = 321,
    InvalidPropertyValue = 380,
    FormAlreadyDisplayed = 400,
    InvalidPicture = 481,
};

// What a failing step hands to the error path: a number and a description.
//
// Below the error path a step fails in one way only: it throws this, through
// raiseError. The error path catches it once for each procedure of the
// program, so a failure deep in a reader needs no plumbing on its way up and
// no caller can forget to look at a returned problem. Readers take the name
// of what they read, so that the description says which file is at fault.
struct PausaError
{
    qint32 number = 0;
    QString description;
};

// The standard wording for a number, e.g. "Type mismatch".
QString errorName(ErrorNumber number);

// Throws the program's one error type. The description is the standard
// wording followed by what exactly was at fault, e.g. the file or the value.
[[noreturn]] void raiseError(ErrorNumber number, const QString &detail = {});
