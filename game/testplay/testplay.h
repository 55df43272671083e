#pragma once

#include "bitmap.h"
#include "playoptions.h"
#include "carriedover.h"
#include "tape.h"

class TForm1;

// Test play of one level file (--play) or a tape watched on it (--watch), as
// `options` say, in `window` from now on: the window's mid-end plays
// `level` (the level file's picture, read before the window opened) at once,
// without title or menu, starting with `counts`; a watch plays `tape`.
void startTestPlay(TForm1& window, const PlayOptions& options, Bitmap level, Tape tape, CarriedOver counts);
