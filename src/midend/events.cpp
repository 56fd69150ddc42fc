#include "midend/events.h"

#include <utility>

namespace vilkara {

namespace {

using Kind = Event::Kind;

bool inPlay(Phase phase) {
    return phase != Phase::NoGame && phase != Phase::GameOver;
}

// The clock ticks every second; only what a player would call a change counts.
bool sameApartFromClock(const Readings& before, const Readings& after) {
    Readings was = before;
    was.minutes = after.minutes;
    was.seconds = after.seconds;
    was.callWon = after.callWon;
    return was == after;
}

// Told from the amounts and the phase, so a test that drives the machine directly is told the
// same as a player; the command decides only what the amounts cannot (F2 at 15:00, Stop).
Event eventOf(const Readings& before, const Readings& after, std::optional<ControlId> command) {
    const bool restarted =
        after.phase != Phase::NoGame &&
        (before.phase == Phase::NoGame || secondsLeft(after) > secondsLeft(before));
    if (command == ControlId::menudeal || restarted) {
        if (!inPlay(before.phase)) return {Kind::NewGame, {}};
        return {Kind::NewGame, before.wallet + before.credits + before.winnings};
    }
    if (after.phase == Phase::GameOver && before.phase != Phase::GameOver) {
        if (command == ControlId::menustop) return {Kind::EndedByStop, {}};
        if (after.leaving == Currency{}) return {Kind::EndedWithNoMoney, {}};
        return {after.timeUp ? Kind::EndedByTime : Kind::EndedByStop, {}};
    }
    if (before.phase == Phase::Locking && after.phase != Phase::Locking && after.cardsOnShow == 5) {
        const bool credited = after.litRow != 0 && after.winnings == Currency{};
        return {Kind::HandEnded, credited ? after.credits - before.credits : Currency{}};
    }
    if (before.phase == Phase::CallWaiting && after.phase != Phase::CallWaiting &&
        after.callCard != 0) {
        // A won call keeps the win waiting or, at 10 euros, puts it into the credits; a lost one
        // does neither, whatever the credits already hold.
        if (after.winnings > Currency{}) return {Kind::CallWon, {}};
        if (after.credits > before.credits) return {Kind::CallWon, after.credits - before.credits};
        return {Kind::CallLost, before.winnings};
    }
    if (before.winnings > Currency{} && after.winnings == Currency{} &&
        after.credits == before.credits + before.winnings) {
        return {Kind::Collected, before.winnings};
    }
    if (before.credits > Currency{} && after.credits == Currency{} &&
        after.wallet == before.wallet + before.credits) {
        return {Kind::CashedOut, before.credits};
    }
    if (after.wallet < before.wallet &&
        after.credits - before.credits == before.wallet - after.wallet) {
        return {Kind::Coin, before.wallet - after.wallet};
    }
    return {};
}

}  // namespace

std::int64_t secondsLeft(const Readings& r) {
    return r.timeUp ? 0 : r.minutes * 60 + r.seconds;
}

void EventRecord::step(const Readings& before, const Readings& after,
                       std::optional<ControlId> command) {
    const bool changed = !sameApartFromClock(before, after);
    if (changed || command) {
        note_.clear();
        whole_ = false;
        refusal_ = false;
        event_ = eventOf(before, after, command);
        if (event_.kind == Kind::CallWon || event_.kind == Kind::CallLost) {
            callWon_ = event_.kind == Kind::CallWon;
        }
    }
    if (command && kCoinButtons.contains(*command) && !changed) {
        note("The wallet has too little for that coin");
    }
    constexpr std::int64_t kLastMinute = 60;
    if (inPlay(after.phase) && !after.timeUp && secondsLeft(before) > kLastMinute &&
        secondsLeft(after) <= kLastMinute) {
        note("One minute left");
    }
}

void EventRecord::note(std::string sentence, bool whole) {
    note_ = std::move(sentence);
    whole_ = whole;
    refusal_ = false;
}

void EventRecord::refusal(std::string why) {
    note(std::move(why));
    refusal_ = true;
}

}  // namespace vilkara
