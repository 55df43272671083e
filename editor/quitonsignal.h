#pragma once

// SIGTERM, SIGINT and SIGHUP end the editor's event loop instead of the
// process at once, so that what it holds is let go as on a normal exit: the
// temporary folder of a test play (the level's copy and its tapes) goes too.
// Unsaved changes are not asked about: the exit status is 128 + the signal.
// A second such signal, if the loop does not end, ends the process as the
// signal would have. Call once, after the application object is made.
void quitOnSignals();
