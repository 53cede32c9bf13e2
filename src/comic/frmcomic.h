#pragma once

#include "form.h"

#include <QPointer>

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
    // a process of its own; once it has come (pictureDecoded) the caption,
    // the picture, the size and the place change together, and the window
    // first appears with its first picture in place. A picture that fails
    // has its caption shown with its box. While one picture decodes, a
    // second call does nothing.
    void GetNext();
    void tmrComic_Timer();

    // Whether a picture is being decoded for the window.
    bool pictureDecoding() const;

    QPointer<Timer> tmrComic;
    QPointer<FileListBox> filFiles;

protected:
    void createControls(FormWindow &window) override;

private:
    // The rest of GetNext, once the decoder has answered.
    void pictureDecoded();
    // Lists the user's folder's pictures; false, with any failure reported,
    // when it has none to show.
    bool listUserPictures();
    // Fits the window to the picture shown and centres it.
    void placeWindow();

    QPointer<PictureDecoder> decoder_;
    // The picture shown, named for assistive technology.
    QPointer<PictureName> pictureName_;
    QString decodingName_;
    qint32 decodingPosition_ = 0;
    QString decodingCaption_;
    QSize shownHimetric_; // the picture shown, in hundredths of a millimetre
    QString pictureFolder_; // the folder filFiles lists
};

inline constexpr SingleForm<FrmComic> frmComic{};
