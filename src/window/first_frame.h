#pragma once

class QWidget;

namespace vilkara::qt {

// For start-up measurements: once `window` has been exposed and painted, prints
// "first-frame <nanoseconds since the epoch>" on standard output, so a script can subtract the
// time it launched the program. Call after show().
void reportFirstFrame(QWidget& window);

}  // namespace vilkara::qt
