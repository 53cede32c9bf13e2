#include "decoderenvironment.h"

#include <cstdlib>

namespace DecoderEnvironment {

namespace {

constexpr const char *Passed[] = {
    "HOME",
    "XDG_CACHE_HOME",
    "XDG_CONFIG_HOME",
    "XDG_DATA_HOME",
    "XDG_DATA_DIRS",
    "XDG_CONFIG_DIRS",
    "FONTCONFIG_FILE",
    "FONTCONFIG_PATH",
    "LANG",
    "LANGUAGE",
    "LC_ALL",
    "LC_CTYPE",
    "LC_MESSAGES",
    "ASAN_OPTIONS",
    "LSAN_OPTIONS",
    "UBSAN_OPTIONS",
    // Qt looks for it as it starts, and warns without it; with no display
    // or bus named, nothing in it is reached.
    "XDG_RUNTIME_DIR",
};

} // namespace

QProcessEnvironment decoderEnvironment(const QProcessEnvironment &full)
{
    QProcessEnvironment environment;
    for (const char *name : Passed) {
        const QString key = QString::fromLatin1(name);
        if (full.contains(key))
            environment.insert(key, full.value(key));
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

void keepOnlyDecoderVariables()
{
    const QProcessEnvironment kept = decoderEnvironment(QProcessEnvironment::systemEnvironment());
    ::clearenv();
    for (const QString &key : kept.keys())
        qputenv(key.toLocal8Bit().constData(), kept.value(key).toLocal8Bit());
}

} // namespace DecoderEnvironment
