#pragma once

class QWidget;

namespace vilkara::qt {

// For start-up measurements and checks: once `window` has been exposed and painted, prints
// "first-frame <nanoseconds since the epoch>" on standard output, so a script can subtract the
// time it launched the program; with `thenQuit`, the program then ends with status 0, so a
// script can tell that a build starts. Call after show().
void reportFirstFrame(QWidget& window, bool thenQuit = false);

}  // namespace vilkara::qt
