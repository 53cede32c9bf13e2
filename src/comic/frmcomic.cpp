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

#include <exception>
#include <utility>

namespace {
const QString StoreSection = QStringLiteral("File");
const QString StoreKey = QStringLiteral("File");
} // namespace

FrmComic::FrmComic()
    : Form(FormDesign{ QStringLiteral(QT_TR_NOOP("Comic")), 4680, 3195, false, true })
    , decoder_(new PictureDecoder(this))
{
    connect(decoder_, &PictureDecoder::finished, this, &FrmComic::decoderFinished);
    // Unloaded, the window takes no picture: a decoder still at work is
    // ended, and what it decoded dropped.
    connect(this, &Form::unloaded, this, &FrmComic::dropPicture);
}

void FrmComic::createControls(FormWindow &window)
{
    tmrComic = new Timer(&window, 3000);
    tmrComic->setObjectName(QStringLiteral("tmrComic"));
    filFiles = new FileListBox(&window);
    filFiles->setObjectName(QStringLiteral("filFiles"));
    filFiles->setPattern(QLatin1String(PicturePattern));
    pictureName_ = new PictureName(&window);
    pictureName_->setObjectName(QStringLiteral("pictureName"));
    connect(tmrComic, &Timer::tick, this, &FrmComic::tmrComic_Timer);
    connect(this, &Form::framedAfterPlacing, this,
            [this] { withErrorPath(*this, [&] { placeWindow(); }); });
}

bool FrmComic::pictureDecoding() const
{
    return stepWaiting_;
}

std::optional<ComicPicture> FrmComic::pictureAhead() const
{
    return stepWaiting_ ? std::nullopt : decoding_;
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

QSize FrmComic::pictureRoom() const
{
    // A picture larger than the screen is made smaller, so that its window,
    // frame and all, lies in the work area once centred. Until the window
    // is framed, the last window's frame stands in for its own.
    const QMargins frame = isLoaded() ? window()->frameMargins() : FormWindow::lastFrame();
    const QSize room
        = Screen::centredRoom() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    return room.isEmpty() ? QSize(1, 1) : room;
}

void FrmComic::GetNext()
{
    withErrorPath(*this, [&] {
        if (stepWaiting_)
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

        // Not shown yet, the window may take its caption at once: nothing
        // shows it, and a box meanwhile is titled with it.
        if (!window()->isVisible())
            setCaption(caption);
        const ComicPicture wanted = ComicPicture::of(pictureFolder_, name, position, pictureRoom(),
                                                     Screen::logicalDotsPerInch());
        if (decoding_ != wanted) {
            // What was decoded ahead is not this step's picture any more:
            // another Pausa showed it, the folder or the file changed, the
            // screen did.
            dropPicture();
            decoder_->start(programFile(QStringLiteral("pausa-decoder")), wanted.path(),
                            wanted.dotsPerInch, wanted.room);
            decoding_ = wanted;
        }
        stepCaption_ = caption;
        stepWaiting_ = true;
        holdShowing(); // a window not shown yet appears with its picture
        nameItOnFailure.dismiss();
        if (!decoded_)
            return;
        if (!window()->isVisible() && decoder_->hasFailed()) {
            // A first picture that failed ahead of time is reported as one
            // failing at its step would be: once the window is shown with
            // its caption, and the rest window has its minute.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (stepWaiting_ && decoded_)
                        pictureDecoded();
                },
                Qt::QueuedConnection);
            return;
        }
        pictureDecoded();
    });
}

void FrmComic::decoderFinished()
{
    decoded_ = true;
    if (stepWaiting_)
        pictureDecoded();
}

void FrmComic::pictureDecoded()
{
    withErrorPath(*this, [&] {
        const ComicPicture shown = *std::exchange(decoding_, std::nullopt);
        decoded_ = false;
        stepWaiting_ = false;
        // Nothing in between lets the window repaint: its caption, picture,
        // size and place change together, and a window waiting for its first
        // picture is shown with it. A picture that failed shows its caption
        // with its box. Then the next step's picture is decoded while this
        // one shows.
        std::optional<qint32> storedNext; // once the picture is in place
        const auto showIt = qScopeGuard([this, &storedNext] {
            endShowingHold();
            // Once this step is over, the stored index moves and the next
            // picture is decoded: the store's synced write and a decoder's
            // start take some milliseconds, which neither the window's change
            // nor the timer its loading starts after it need wait for.
            QMetaObject::invokeMethod(
                this,
                [this, next = storedNext] {
                    if (next)
                        withErrorPath(*this, [&] {
                            SaveSetting(ProductName(), StoreSection, StoreKey, decimalText(*next));
                        });
                    if (isLoaded())
                        decodeAhead();
                },
                Qt::QueuedConnection);
        });
        setCaption(stepCaption_);
        const ::Picture picture = decoder_->takePicture();
        setPicture(picture.image);
        shownHimetric_ = QSize(picture.widthHimetric, picture.heightHimetric);
        placeWindow();
        pictureName_->showPicture(shown.name);
        storedNext = checkedAdd(shown.position, 1);
    });
}

void FrmComic::decodeAhead()
{
    if (decoding_)
        return; // one picture ahead at most
    try {
        // Loaded, the window's own list; else the list its loading will
        // make, the user's pictures where there are any.
        FileListBox listed(nullptr);
        listed.setPattern(QLatin1String(PicturePattern));
        const FileListBox *files = filFiles;
        QString folder = pictureFolder_;
        if (!isLoaded() || !files) {
            files = &listed;
            folder = UserFolder();
            try {
                if (QFileInfo::exists(folder))
                    listed.setPath(folder);
            } catch (const PausaError &) {
                // Its loading says so, and shows the program's pictures.
            }
            if (listed.ListCount() == 0) {
                folder = ProgramFolder();
                listed.setPath(folder);
            }
        }
        qint32 position
            = integerOfText(GetSetting(ProductName(), StoreSection, StoreKey, QStringLiteral("0")));
        if (position >= files->ListCount())
            position = 0;
        if (position < 0 || files->ListCount() == 0)
            return; // the step's box says why
        const ComicPicture ahead
            = ComicPicture::of(folder, files->List(checkedNarrow(position)), position,
                               pictureRoom(), Screen::logicalDotsPerInch());
        decoder_->start(programFile(QStringLiteral("pausa-decoder")), ahead.path(),
                        ahead.dotsPerInch, ahead.room);
        decoding_ = ahead;
        decoded_ = false;
    } catch (const PausaError &) {
        // Whatever stops it now stops the step too, which reports it then.
    } catch (const std::exception &) { }
}

void FrmComic::dropPicture()
{
    decoder_->cancel();
    decoding_.reset();
    decoded_ = false;
    stepWaiting_ = false;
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
