#pragma once

// What a screen reader says for the controls: the front ends give these as accessible names, so
// a player who cannot see the window hears the hand, the money and the clock in words.

#include <optional>
#include <string>
#include <string_view>

#include "midend/readings.h"
#include "midend/shown.h"

namespace vilkara {

// A caption as it is said: access-key markers gone ("&&" is one "&"), runs of blanks as one.
std::string spokenCaption(std::string_view caption);
// A caption as a front end shows it that draws the access key itself (the window's toolkit reads
// the markers on its own): the text with the markers gone ("&&" is one "&") and where the access
// key's letter stands in it, npos when it has none. Blanks stay as they are.
struct ShownCaption {
    std::string text;
    std::size_t keyAt = std::string::npos;
    bool operator==(const ShownCaption&) const = default;
};
ShownCaption shownCaption(std::string_view caption);

// The accessible name of a button or label. Beyond its caption: a lock button says its seat and
// card ("Lock2: queen of spades"), an amount its heading and unit ("Credits: 0.80 euros"), the
// clock's minutes the whole clock ("Time left 14 minutes 7 seconds", its colon and seconds say
// nothing of their own), and a pay-table row its hand and amount ("Three of a kind: 0.40 euros",
// "Winning hand: ..." when lit; the row's amount and unit say nothing of their own).
std::string spokenName(const Shown& machine, const Readings& readings, ControlId id);

// For a lock button, whether its card is held; empty for other controls.
std::optional<bool> heldState(const Readings& readings, ControlId id);

}  // namespace vilkara
