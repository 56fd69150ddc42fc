#include "midend/events.h"

#include <utility>

namespace vilkara {

namespace {

using Kind = Event::Kind;

// The clock ticks every second; only what a player would call a change counts.
bool sameApartFromClock(const Readings& before, const Readings& after) {
    Readings was = before;
    was.minutes = after.minutes;
    was.seconds = after.seconds;
    was.callWon = after.callWon;
    return was == after;
}

// The one event of a step the status sentence tells: how a game began or ended first, then the
// money that moved.
Event eventOf(const std::vector<game::Event>& events) {
    const auto find = [&events](game::Event::Kind kind) -> const game::Event* {
        for (const game::Event& e : events) {
            if (e.kind == kind) return &e;
        }
        return nullptr;
    };
    using G = game::Event::Kind;
    if (const auto* e = find(G::NewGame)) return {Kind::NewGame, e->amount};
    if (const auto* e = find(G::GameOver)) {
        switch (e->ending) {
            case game::Ending::Time:
                return {Kind::EndedByTime, {}};
            case game::Ending::Stop:
                return {Kind::EndedByStop, {}};
            case game::Ending::NoMoney:
                return {Kind::EndedWithNoMoney, {}};
        }
    }
    // A win is told with its amount only when it went straight into the credits; a waiting win
    // is on show already.
    if (const auto* e = find(G::HandEnded)) {
        return {Kind::HandEnded, e->credited ? e->amount : Currency{}};
    }
    if (const auto* e = find(G::CallWon)) {
        return {Kind::CallWon, e->credited ? e->amount : Currency{}};
    }
    if (const auto* e = find(G::CallLost)) return {Kind::CallLost, e->amount};
    if (const auto* e = find(G::Collected)) return {Kind::Collected, e->amount};
    if (const auto* e = find(G::CashedOut)) return {Kind::CashedOut, e->amount};
    if (const auto* e = find(G::CoinIn)) return {Kind::Coin, e->amount};
    return {};
}

bool told(const std::vector<game::Event>& events, game::Event::Kind kind) {
    for (const game::Event& e : events) {
        if (e.kind == kind) return true;
    }
    return false;
}

}  // namespace

std::int64_t secondsLeft(const Readings& r) {
    return r.timeUp ? 0 : r.minutes * 60 + r.seconds;
}

void EventRecord::step(const Readings& before, const Readings& after, bool command,
                       const std::vector<game::Event>& events) {
    if (!sameApartFromClock(before, after) || command) {
        note_.clear();
        whole_ = false;
        refusal_ = false;
        event_ = eventOf(events);
        if (event_.kind == Kind::CallWon || event_.kind == Kind::CallLost) {
            callWon_ = event_.kind == Kind::CallWon;
        }
    }
    if (told(events, game::Event::Kind::CoinRefused))
        note("The wallet has too little for that coin");
    // Not when the same step ended the game: its end is what the player hears.
    const bool inPlay = after.phase != Phase::NoGame && after.phase != Phase::GameOver;
    if (told(events, game::Event::Kind::OneMinuteLeft) && inPlay && !after.timeUp) {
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
