#include "contrastpalette.h"

#include "contrastframes.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <cmath>

namespace {

double linearChannel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
        + 0.0722 * linearChannel(rgb.blueF());
}

QColor withLightness(const QColor &colour, double lightness)
{
    const QColor hsl = colour.toHsl();
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::clamp(lightness, 0.0, 1.0),
                            hsl.alphaF())
        .toRgb();
}

// The colour moved in lightness, hue kept, away from the fixed one until the
// two keep the ratio: on its own side of the fixed colour where there is
// room enough for the ratio there, else on the side with more room.
QColor movedApart(const QColor &moving, const QColor &fixed, double ratio)
{
    if (contrastRatio(moving, fixed) >= ratio)
        return moving;
    const double fixedLuminance = relativeLuminance(fixed);
    const double roomBelow = (fixedLuminance + 0.05) / 0.05;
    const double roomAbove = 1.05 / (fixedLuminance + 0.05);
    const bool darker = relativeLuminance(moving) < fixedLuminance
        ? roomBelow >= ratio || roomBelow >= roomAbove
        : roomAbove < ratio && roomBelow > roomAbove;
    const double lightness = moving.toHsl().lightnessF();
    for (int step = 1; step <= 100; ++step) {
        const QColor candidate
            = withLightness(moving, darker ? lightness - step * 0.01 : lightness + step * 0.01);
        if (contrastRatio(candidate, fixed) >= ratio)
            return candidate;
    }
    return withLightness(moving, darker ? 0.0 : 1.0);
}

constexpr QPalette::ColorGroup ShownGroups[] = { QPalette::Active, QPalette::Inactive };

bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Window).lightnessF() < 0.5;
}

// Every colour's lightness turned over, hue kept; the bevel colours then made
// again from the button's, so that light stays above and shadow below.
QPalette turnedOver(const QPalette &palette)
{
    QPalette turned = palette;
    for (const QPalette::ColorGroup group :
         { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = QPalette::ColorRole(role);
            const QColor colour = palette.color(group, colourRole);
            turned.setColor(group, colourRole,
                            withLightness(colour, 1.0 - colour.toHsl().lightnessF()));
        }
        const double button = turned.color(group, QPalette::Button).toHsl().lightnessF();
        const QColor buttonColour = turned.color(group, QPalette::Button);
        turned.setColor(group, QPalette::Light, withLightness(buttonColour, button + 0.2));
        turned.setColor(group, QPalette::Midlight, withLightness(buttonColour, button + 0.1));
        turned.setColor(group, QPalette::Mid, withLightness(buttonColour, button - 0.1));
        turned.setColor(group, QPalette::Dark, withLightness(buttonColour, button - 0.2));
        turned.setColor(group, QPalette::Shadow, withLightness(buttonColour, 0.0));
    }
    return turned;
}

} // namespace

double contrastRatio(const QColor &one, const QColor &other)
{
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double contrastAsked(const Appearance &appearance)
{
    return appearance.higherContrast ? 7.0 : 4.5;
}

QPalette paletteFor(const QPalette &desktops, const Appearance &appearance)
{
    QPalette palette = desktops;
    const bool wantsDark = appearance.colorScheme == ColorScheme::NoPreference
        ? isDark(desktops)
        : appearance.colorScheme == ColorScheme::Dark;
    if (wantsDark != isDark(desktops))
        palette = turnedOver(desktops);

    const double ratio = contrastAsked(appearance);
    for (const QPalette::ColorGroup group : ShownGroups) {
        auto colour = [&](QPalette::ColorRole role) { return palette.color(group, role); };
        auto set = [&](QPalette::ColorRole role, const QColor &to) {
            if (colour(role) != to)
                palette.setColor(group, role, to);
        };
        if (appearance.higherContrast) {
            for (const QPalette::ColorRole ground :
                 { QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                   QPalette::ToolTipBase })
                set(ground, withLightness(colour(ground), wantsDark ? 0.0 : 1.0));
        }
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> texts[] = {
            { QPalette::WindowText, QPalette::Window },
            { QPalette::Text, QPalette::Base },
            { QPalette::Text, QPalette::AlternateBase },
            { QPalette::ButtonText, QPalette::Button },
            { QPalette::ToolTipText, QPalette::ToolTipBase },
            { QPalette::PlaceholderText, QPalette::Base },
            { QPalette::Link, QPalette::Base },
        };
        for (const auto &[text, ground] : texts)
            set(text, movedApart(colour(text), colour(ground), ratio));
        // The highlight is the accent: it moves, and its text stays.
        set(QPalette::Highlight,
            movedApart(colour(QPalette::Highlight), colour(QPalette::HighlightedText), ratio));
    }
    return palette;
}

namespace {

// The desktop's palette as it is now, whatever Pausa set before: an
// application palette that sets no colour is the desktop's own.
QPalette desktopPalette()
{
    if (QCoreApplication::testAttribute(Qt::AA_SetPalette)) {
        QPalette none;
        none.setResolveMask(0);
        QApplication::setPalette(none);
    }
    return QApplication::palette();
}

// Sets the application's palette, and its style's frames, for an appearance.
void applyAppearance(const Appearance &appearance)
{
    // The style is wrapped only once higher contrast is first asked for:
    // until then the application's style is left as it is.
    static QPointer<ContrastFrames> frames;
    if (appearance.higherContrast && !frames) {
        frames = new ContrastFrames;
        QApplication::setStyle(frames); // the application owns it
    }
    if (frames)
        frames->setHigherContrast(appearance.higherContrast);
    // From the desktop's palette as it is now, which its theme may have
    // changed since the last time.
    const QPalette palette = paletteFor(desktopPalette(), appearance);
    if (palette != QApplication::palette())
        QApplication::setPalette(palette);
}

// Waits for the desktop's appearance until the first window is about to be
// shown, so that what is read ahead has the window's making to arrive in.
class BeforeFirstWindow : public QObject
{
public:
    explicit BeforeFirstWindow(QObject *parent)
        : QObject(parent)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            followNow();
            deleteLater();
        }
        return false;
    }

private:
    static void followNow()
    {
        DesktopPreferences &preferences = DesktopPreferences::instance();
        applyAppearance(preferences.current());
        QObject::connect(&preferences, &DesktopPreferences::changed, &preferences,
                         &applyAppearance);
    }
};

} // namespace

void followDesktopAppearance()
{
    qApp->installEventFilter(new BeforeFirstWindow(qApp));
}
