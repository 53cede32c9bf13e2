#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class FormWindow;
class QWidget;

// How a window looks and where it first appears; fixed per window class.
struct FormDesign
{
    QString caption; // as written; shown translated, in the form class's context
    double innerWidth = 0; // twips
    double innerHeight = 0; // twips
    bool showInTaskbar = true;
    bool centreWhenFirstShown = true;
};

// One of the program's windows: a plain object that lives for the whole run
// and owns its on-screen window only while loaded, so its own members survive
// unloading. Load builds the window and its controls and runs Form_Load;
// Unload runs Form_Unload and destroys them.
class Form : public QObject
{
    Q_OBJECT

public:
    enum ShowStyle : int { Modeless = 0, Modal = 1 };

    ~Form() override;

    bool isLoaded() const;
    void Load();
    // A modal show returns once the window has been unloaded; meanwhile
    // events, timer ticks included, go on being dispatched.
    void Show(int style = Modeless, Form *owner = nullptr);
    void Unload();

    // A window whose content comes later (the comic window's picture) may
    // hold its showing: a modeless Show meanwhile only notes that it is
    // wanted, and the window appears once the hold ends, content in place.
    void holdShowing();
    void endShowingHold();

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);

    // The window's picture, drawn at the top-left corner of the inner area.
    void setPicture(const QImage &picture);
    QImage Picture() const;

    // Position and size in twips. Left and top place the outer (frame)
    // corner; width and height are outer sizes, frame included.
    void Move(double left, double top, std::optional<double> width = {},
              std::optional<double> height = {});
    float Width() const;
    float Height() const;
    float ScaleWidth() const; // inner area
    float ScaleHeight() const; // inner area

    // Places a control of this window, in twips from the inner area's corner
    // (its right one where the language is written right to left).
    void moveControl(QWidget *control, double left, double top, std::optional<double> width = {},
                     std::optional<double> height = {});

    // The on-screen window while loaded, else null. For the window layer and tests.
    FormWindow *window() const;
    Form *owner() const;

    // Handles every event already waiting, painting included, then returns.
    static void DoEvents();

    // How many of the program's windows are loaded; the program ends at 0.
    static int loadedCount();
    static void setLastUnloadedHandler(std::function<void()> handler);

    // Windows shown from now on leave the keyboard where it is: a break
    // that comes by itself must not take the keys of someone typing. A
    // click on the window, or the desktop's own switching, still gives it
    // the keyboard.
    static void setLeavingTheKeyboard(bool leave);
    static bool leavesTheKeyboard();

    // Windows are destroyed only once no procedure of the program is running,
    // so that no nested event loop returns into a destroyed window.
    static void destroyRetiredWindows();

signals:
    void unloaded();
    // A window placed before it was first shown has been framed by the
    // window manager: its frame is known now, and a place worked out from
    // a stand-in frame may be worked out again.
    void framedAfterPlacing();

protected:
    explicit Form(FormDesign design);

    // Builds the controls on a freshly created window and connects their handlers.
    virtual void createControls(FormWindow &window) = 0;
    virtual void Form_Load() { }
    virtual void Form_Unload() { }

    // The button Escape clicks, if the window has one.
    void setCancelButton(class QPushButton *button);

private:
    void loadOwnedBy(Form *owner);
    void createWindow(Form *owner);
    void centreOnScreen();
    // The window manager has framed a window that waited for its frame.
    void windowFramed();
    void retireWindow();

    FormDesign design_;
    QString caption_;
    QPointer<FormWindow> window_;
    bool unloading_ = false;
    bool shownSinceLoad_ = false;
    bool movedSinceLoad_ = false;
    bool placedBeforeFraming_ = false;
    bool showingHeld_ = false;
    bool showingWanted_ = false;
};

// Marks a procedure of the program as running, for as long as it lives.
// Windows unloaded meanwhile wait to be destroyed until no procedure runs,
// so that no nested event loop returns into a destroyed window.
class ProcedureScope
{
public:
    ProcedureScope();
    ~ProcedureScope();
    ProcedureScope(const ProcedureScope &) = delete;
    ProcedureScope &operator=(const ProcedureScope &) = delete;

    // How many procedures are running, nested ones included.
    static int depth();
};

// Looks up a form's single object, creating it on first reference, so
// that `frmPausa->lngCountdown` reads like the program's design.
template<typename FormClass>
struct SingleForm
{
    FormClass *operator->() const { return &object(); }
    FormClass &operator*() const { return object(); }
    static FormClass &object()
    {
        static FormClass theForm;
        return theForm;
    }
};
