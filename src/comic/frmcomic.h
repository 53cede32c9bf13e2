#pragma once

#include "comicpicture.h"
#include "form.h"

#include <QPointer>

#include <optional>

class FileListBox;
class PictureName;
class PictureDecoder;
class Timer;

// The comic window: the picture files of the user's own folder, or where
// it holds none of the program folder, one after another, each in a window fitted to the picture
// and centred on the screen. Which picture comes next lives only in the settings store.
class FrmComic : public Form
{
    Q_OBJECT

public:
    FrmComic();

    // Seconds between two pictures; written by the opener before loading.
    qint32 lngComicInterval = 0;

    void Form_Load() override;
    // Shows the next picture, fits and centres the window, advances the
    // stored position. Reports its own failures. The picture is decoded in
    // a process of its own, most often ahead of its step (decodeAhead);
    // once it is there the caption, the picture, the size and the place
    // change together, and the window first appears with its first picture
    // in place. A picture that fails has its caption shown with its box, at
    // its step. While the window waits for a picture, a second call does
    // nothing.
    void GetNext();
    void tmrComic_Timer();

    // Decodes the picture the next step will show, loaded or not, so that
    // the step finds it ready: the rest window asks for the first one a
    // minute before the comic point, and each step for the one after it.
    // Quiet: what cannot be done now is tried, and reported, at the step.
    // One picture ahead at most; a step that chooses another drops it.
    void decodeAhead();
    // Drops what is decoded or being decoded, and any step's wait for it:
    // at every unloading, and at the period's end, which may come with a
    // picture decoded for a comic point moved away.
    void dropPicture();

    // Whether the window waits for a picture being decoded.
    bool pictureDecoding() const;
    // What is decoded ahead of its step, or is being; for tests.
    std::optional<ComicPicture> pictureAhead() const;
    bool pictureAheadDecoded() const { return decoded_ && !stepWaiting_; }

    QPointer<Timer> tmrComic;
    QPointer<FileListBox> filFiles;

protected:
    void createControls(FormWindow &window) override;

private:
    // The rest of GetNext, once its picture is there.
    void pictureDecoded();
    // The decoder has answered, for a step waiting or ahead of one.
    void decoderFinished();
    // Lists the user's folder's pictures; false, with any failure reported,
    // when it has none to show.
    bool listUserPictures();
    // The room a picture may fill: the work area less the window's frame.
    QSize pictureRoom() const;
    // Fits the window to the picture shown and centres it.
    void placeWindow();

    // The decoder lives with the window's object, so that a picture can be
    // decoded before the window loads.
    PictureDecoder *decoder_ = nullptr;
    // The picture the decoder works on or holds, and whether it holds it.
    std::optional<ComicPicture> decoding_;
    bool decoded_ = false;
    // The step that waits for it, under this caption.
    bool stepWaiting_ = false;
    QString stepCaption_;
    // The picture shown, named for assistive technology.
    QPointer<PictureName> pictureName_;
    QSize shownHimetric_; // the picture shown, in hundredths of a millimetre
    QString pictureFolder_; // the folder filFiles lists
};

inline constexpr SingleForm<FrmComic> frmComic{};
