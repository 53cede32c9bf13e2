/*
 * Turns the command line into a ProgramMode and prints the texts of the modes that need a
 * terminal. Both steps declare their options through describe(), so what is parsed and what the
 * help lists cannot drift apart. programMode() only classifies and neither prints nor exits;
 * answerOnTheTerminal() prints and returns the exit code. Nothing is kept between the two calls:
 * the second parses the arguments anew.
 */
#include "programmode.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// The options as registered with the parser, kept so that programMode() can query them by object
// instead of repeating their names.
struct Options
{
    QCommandLineOption scheduled;
    QCommandLineOption shortBreak;
    QCommandLineOption breaks;
    QCommandLineOption login;
};

// Described at the moment of use: in the language loaded by then.
Options describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "ProgramMode",
        "A rest break: a window counts the minutes down, with an animation and, in "
        "the last minutes, a slideshow of your pictures."));
    // The initializers follow the order of the fields. All four have the same type, so a swapped
    // pair would still compile and select the wrong mode.
    Options options{
        QCommandLineOption(
            QStringLiteral("scheduled"),
            QCoreApplication::translate("ProgramMode",
                                        "A break of the timer's: announced first, and its "
                                        "windows leave the keyboard with whoever is typing.")),
        QCommandLineOption(
            QStringLiteral("short"),
            QCoreApplication::translate("ProgramMode",
                                        "A short break for the eyes, of its timer's: its "
                                        "window leaves the keyboard with whoever is typing.")),
        QCommandLineOption(
            QStringLiteral("breaks"),
            QCoreApplication::translate(
                "ProgramMode", "The Breaks window: breaks that come by themselves, and the week.")),
        QCommandLineOption(QStringLiteral("login"),
                           QCoreApplication::translate(
                               "ProgramMode", "At a login: breaks that are on start again.")),
    };
    parser.addOptions({ options.scheduled, options.shortBreak, options.breaks, options.login });
    parser.addHelpOption();
    parser.addVersionOption();
    return options;
}

} // namespace

ProgramMode programMode(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options = describe(parser);
    // parse() reports a mistake through its result, where process() would print and exit by
    // itself. The list must start with the program's name, which the parser skips.
    if (!parser.parse(arguments))
        return { ProgramMode::Mistaken, parser.errorText() };
    // Tested before stray arguments and clashing options, so "--help --short extra" still gives
    // the help. An unknown option has already failed above, even beside --help.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        return { ProgramMode::Help, {} };
    if (parser.isSet(QStringLiteral("version")))
        return { ProgramMode::Version, {} };
    if (!parser.positionalArguments().isEmpty())
        return { ProgramMode::Mistaken,
                 QCoreApplication::translate("ProgramMode", "Unexpected argument '%1'.")
                     .arg(parser.positionalArguments().constFirst()) };
    // Counts different options, not occurrences: "--short --short" gives 1 and passes, "--short
    // --login" gives 2 and is refused.
    const int chosen = int(parser.isSet(options.scheduled)) + int(parser.isSet(options.shortBreak))
        + int(parser.isSet(options.breaks)) + int(parser.isSet(options.login));
    if (chosen > 1)
        return { ProgramMode::Mistaken,
                 QCoreApplication::translate("ProgramMode", "Only one of its options at a time.") };
    if (parser.isSet(options.scheduled))
        return { ProgramMode::Scheduled, {} };
    if (parser.isSet(options.shortBreak))
        return { ProgramMode::ShortBreak, {} };
    if (parser.isSet(options.breaks))
        return { ProgramMode::BreaksWindow, {} };
    if (parser.isSet(options.login))
        return { ProgramMode::Login, {} };
    return { ProgramMode::RestPeriod, {} };
}

int answerOnTheTerminal(const ProgramMode &mode, const QStringList &arguments)
{
    // Parsed again, so that the texts are in the language loaded now.
    QCommandLineParser parser;
    describe(parser);
    parser.parse(arguments);
    switch (mode.kind) {
    case ProgramMode::Help:
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    case ProgramMode::Version:
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    default:
        // The mistake is worked out again instead of taken from mode, whose text may be in an
        // earlier language.
        std::fprintf(stderr, "pausa: %s\n\n%s", qPrintable(programMode(arguments).mistake),
                     qPrintable(parser.helpText()));
        return 2;
    }
}
