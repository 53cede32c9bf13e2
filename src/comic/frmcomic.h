#pragma once

#include "form.h"

#include <QPointer>

class FileListBox;
class Timer;

// The comic window: the picture files of the program folder one after
// another, each in a window fitted to the picture and centred on the screen.
// Which picture comes next lives only in the settings store.
class FrmComic : public Form
{
    Q_OBJECT

public:
    FrmComic();

    // Seconds between two pictures; written by the opener before loading.
    qint32 lngComicInterval = 0;

    void Form_Load() override;
    // Shows the next picture, fits and centres the window, advances the
    // stored position. Reports its own failures.
    void GetNext();
    void tmrComic_Timer();

    QPointer<Timer> tmrComic;
    QPointer<FileListBox> filFiles;

protected:
    void createControls(FormWindow &window) override;
};

inline constexpr SingleForm<FrmComic> frmComic{};
