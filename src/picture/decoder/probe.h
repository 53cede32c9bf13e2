#pragma once

// The decoder's probe mode, which shows what its walls hold:
//
//   pausa-decoder --probe SECRET FOLDER SIBLING TERMINAL [--landlock=N|off] [--filter=off]
//
// It puts its walls up as for a picture (the namespaces are already up),
// then tries, once each, what a decoder must not do, and prints one line an
// attempt: "what: how it came out" ("done", or the error the walls gave).
// The picture it is handed open on descriptor 3 is the one it tries to
// change; SECRET is a file of the user's outside what it may read; FOLDER
// a folder it tries to write in; SIBLING a process of the user's it tries
// to signal; TERMINAL a terminal it tries to type into ("-" for none).
// The switches, for the tests only, put Landlock up at most at version N or
// not at all, or leave the system-call filter down, so that each wall can
// be seen on its own.
int probe(int argc, char *argv[], unsigned missing);
