#include "frmcomic.h"

#include "comicplacement.h"
#include "errorpath.h"
#include "filelistbox.h"
#include "formwindow.h"
#include "numbertext.h"
#include "picturedecoder.h"
#include "programinfo.h"
#include "settingsstore.h"
#include "timer.h"
#include "twips.h"

namespace {
const QString StoreSection = QStringLiteral("File");
const QString StoreKey = QStringLiteral("File");
} // namespace

FrmComic::FrmComic()
    : Form(FormDesign{ QStringLiteral("Comic"), 4680, 3195, false, true })
{ }

void FrmComic::createControls(FormWindow &window)
{
    tmrComic = new Timer(&window, 3000);
    tmrComic->setObjectName(QStringLiteral("tmrComic"));
    filFiles = new FileListBox(&window);
    filFiles->setObjectName(QStringLiteral("filFiles"));
    filFiles->setPattern(QStringLiteral("*.bmp;*.ico;*.wmf;*.jpg;*.gif"));
    decoder_ = new PictureDecoder(&window);
    connect(tmrComic, &Timer::tick, this, &FrmComic::tmrComic_Timer);
    connect(decoder_, &PictureDecoder::finished, this, &FrmComic::pictureDecoded);
    // Unloaded, the window takes no picture: a decoder still at work is
    // ended and its answer dropped.
    connect(this, &Form::unloaded, decoder_, &PictureDecoder::cancel);
}

bool FrmComic::pictureDecoding() const
{
    return decoder_ && decoder_->isBusy();
}

void FrmComic::Form_Load()
{
    withErrorPath(*this, [&] {
        // This loading's own timer: GetNext may wait on a warning box while
        // the window is unloaded, and even loaded anew, behind it.
        const QPointer<Timer> timer = tmrComic;
        filFiles->setPath(ProgramFolder());
        GetNext(); // reports its own failures; the loading goes on regardless
        if (!timer)
            return;
        timer->setInterval(checkedMultiply(lngComicInterval, 1000));
        timer->setEnabled(true); // does nothing once its window is unloaded
    });
}

void FrmComic::GetNext()
{
    withErrorPath(*this, [&] {
        if (pictureDecoding())
            return; // the picture on its way comes first
        qint32 position
            = integerOfText(GetSetting(ProductName(), StoreSection, StoreKey, QStringLiteral("0")));
        // The stored position is wrapped when read, never when written.
        if (position >= filFiles->ListCount())
            position = 0;
        const QString name = filFiles->List(checkedNarrow(position));
        setCaption(QStringLiteral("Comic - ") + name);

        decodingPosition_ = position;
        decoder_->start(programFile(QStringLiteral("pausa-decoder")), programFile(name),
                        Screen::logicalDotsPerInch());
    });
}

void FrmComic::pictureDecoded()
{
    withErrorPath(*this, [&] {
        const qint32 position = decodingPosition_;
        const ::Picture picture = decoder_->takePicture();
        setPicture(picture.image);

        const OuterSize outer = fittedOuterSize(picture.widthHimetric, picture.heightHimetric,
                                                Width(), Height(), ScaleWidth(), ScaleHeight());
        Move(Screen::centred(Screen::Width(), float(outer.width)),
             Screen::centred(Screen::Height(), float(outer.height)), outer.width, outer.height);

        SaveSetting(ProductName(), StoreSection, StoreKey, decimalText(checkedAdd(position, 1)));
    });
}

void FrmComic::tmrComic_Timer()
{
    withErrorPath(*this, [&] { GetNext(); });
}
