#include "frmcomic.h"

#include "comicplacement.h"
#include "errorpath.h"
#include "filelistbox.h"
#include "formwindow.h"
#include "numbertext.h"
#include "picturedecoder.h"
#include "picturefile.h"
#include "picturename.h"
#include "programinfo.h"
#include "settingsstore.h"
#include "timer.h"
#include "twips.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace {
const QString StoreSection = QStringLiteral("File");
const QString StoreKey = QStringLiteral("File");
} // namespace

FrmComic::FrmComic()
    : Form(FormDesign{ QStringLiteral(QT_TR_NOOP("Comic")), 4680, 3195, false, true })
{ }

void FrmComic::createControls(FormWindow &window)
{
    tmrComic = new Timer(&window, 3000);
    tmrComic->setObjectName(QStringLiteral("tmrComic"));
    filFiles = new FileListBox(&window);
    filFiles->setObjectName(QStringLiteral("filFiles"));
    filFiles->setPattern(QLatin1String(PicturePattern));
    decoder_ = new PictureDecoder(&window);
    pictureName_ = new PictureName(&window);
    pictureName_->setObjectName(QStringLiteral("pictureName"));
    connect(tmrComic, &Timer::tick, this, &FrmComic::tmrComic_Timer);
    connect(decoder_, &PictureDecoder::finished, this, &FrmComic::pictureDecoded);
    // Unloaded, the window takes no picture: a decoder still at work is
    // ended and its answer dropped.
    connect(this, &Form::unloaded, decoder_, &PictureDecoder::cancel);
    connect(this, &Form::framedAfterPlacing, this,
            [this] { withErrorPath(*this, [&] { placeWindow(); }); });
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
        const QPointer<FileListBox> files = filFiles;
        // The user's pictures where there are any; a folder of theirs that
        // cannot be listed gets its box, and the program's pictures show.
        const bool users = listUserPictures();
        if (!files)
            return; // unloaded behind the box about the user's folder
        if (!users) {
            pictureFolder_ = ProgramFolder();
            files->setPath(pictureFolder_);
        }
        GetNext(); // reports its own failures; the loading goes on regardless
        if (!timer)
            return;
        timer->setInterval(checkedMultiply(lngComicInterval, 1000));
        timer->setEnabled(true); // does nothing once its window is unloaded
    });
}

bool FrmComic::listUserPictures()
{
    bool listed = false;
    withErrorPath(*this, [&] {
        const QString folder = UserFolder();
        if (!QFileInfo::exists(folder))
            return;
        filFiles->setPath(folder);
        pictureFolder_ = folder;
        listed = filFiles->ListCount() > 0;
    });
    return listed;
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
        const QString caption = tr("Comic - %1").arg(name);
        // A picture that cannot even be started on is named at once, with its box.
        auto nameItOnFailure = qScopeGuard([&] { setCaption(caption); });

        decodingCaption_ = caption;
        decodingName_ = name;
        decodingPosition_ = position;
        // Not shown yet, the window may take its caption at once: nothing
        // shows it, and a box meanwhile is titled with it.
        if (!window()->isVisible())
            setCaption(caption);
        // A picture larger than the screen is made smaller, so that its
        // window, frame and all, lies in the work area once centred.
        const QSize room = Screen::centredRoom()
            - QSize(Twips::toPixelsX(Width() - ScaleWidth()),
                    Twips::toPixelsY(Height() - ScaleHeight()));
        holdShowing(); // a window not shown yet appears with its picture
        decoder_->start(programFile(QStringLiteral("pausa-decoder")),
                        pictureFolder_ + QDir::separator() + name, Screen::logicalDotsPerInch(),
                        room.isEmpty() ? QSize(1, 1) : room);
        nameItOnFailure.dismiss();
    });
}

void FrmComic::pictureDecoded()
{
    withErrorPath(*this, [&] {
        const qint32 position = decodingPosition_;
        // Nothing in between lets the window repaint: its caption, picture,
        // size and place change together, and a window waiting for its first
        // picture is shown with it. A picture that failed shows its caption
        // with its box.
        const auto showIt = qScopeGuard([this] {
            endShowingHold();
            // The next picture need not wait for a decoder to start.
            withErrorPath(*this,
                          [&] { decoder_->prepare(programFile(QStringLiteral("pausa-decoder"))); });
        });
        setCaption(decodingCaption_);
        const ::Picture picture = decoder_->takePicture();
        setPicture(picture.image);
        shownHimetric_ = QSize(picture.widthHimetric, picture.heightHimetric);
        placeWindow();
        pictureName_->showPicture(decodingName_);

        SaveSetting(ProductName(), StoreSection, StoreKey, decimalText(checkedAdd(position, 1)));
    });
}

void FrmComic::placeWindow()
{
    OuterSize outer = fittedOuterSize(shownHimetric_.width(), shownHimetric_.height(), Width(),
                                      Height(), ScaleWidth(), ScaleHeight());
    // The decoder was asked for a picture that fits the work area; one that
    // answered otherwise is cut, and its window still fits.
    const QSize room = Screen::centredRoom();
    outer.width = qMin(outer.width, qint32(Twips::fromPixelsX(room.width())));
    outer.height = qMin(outer.height, qint32(Twips::fromPixelsY(room.height())));
    Move(Screen::centred(Screen::Width(), float(outer.width)),
         Screen::centred(Screen::Height(), float(outer.height)), outer.width, outer.height);
}

void FrmComic::tmrComic_Timer()
{
    withErrorPath(*this, [&] { GetNext(); });
}
