#pragma once

#include "form.h"
#include "pausaerror.h"

#include <new>
#include <stdexcept>

// Shows an error in a modal warning box titled with the window's caption of
// this moment, logs it, and returns once the user has answered.
void ReportError(Form &window, const PausaError &error);

// The exact text of the box: "Unexpected Runtime Error '<number>':", an empty
// line, then the description.
QString errorReportText(const PausaError &error);

// Arms the error path for one procedure of the program: runs its steps, and
// when one fails, skips the rest, reports the failure with the procedure's
// own window and returns normally. No failure ever leaves a procedure.
template<typename Steps>
void withErrorPath(Form &window, Steps &&steps) noexcept
{
    ProcedureScope scope;
    try {
        steps();
    } catch (const PausaError &error) {
        ReportError(window, error);
    } catch (const std::bad_alloc &) {
        ReportError(window,
                    PausaError{ static_cast<qint32>(ErrorNumber::OutOfMemory),
                                errorName(ErrorNumber::OutOfMemory) });
    } catch (const std::exception &failure) {
        ReportError(window,
                    PausaError{ static_cast<qint32>(ErrorNumber::InternalError),
                                errorName(ErrorNumber::InternalError) + QStringLiteral(": ")
                                    + QString::fromLocal8Bit(failure.what()) });
    }
}
