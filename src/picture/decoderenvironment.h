#pragma once

#include <QProcessEnvironment>

// The picture decoder's environment: what finding fonts and the user's
// language need, and nothing of the display, the session's buses, an agent
// or an input method, which a library loaded in the decoder might otherwise
// connect to before its walls are up. The sanitizers' settings pass, for
// test builds.
namespace DecoderEnvironment {

// Of the given environment, what a decoder is given, with Qt's offscreen
// platform: a decoder shows nothing.
QProcessEnvironment decoderEnvironment(const QProcessEnvironment &full);

// Makes this process's environment the decoder's, before anything reads it.
void keepOnlyDecoderVariables();

} // namespace DecoderEnvironment
