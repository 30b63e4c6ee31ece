#pragma once

// Keeps a window's change and click handlers idle while the window fills its own controls: a
// list filled by the window, an option checked by the window, a box given its text by the window
// must not run the handlers that answer the user. Each window owns one; nothing is shared between
// windows, so a window that another opens never arms or disarms its opener's handlers.
//
//   EventGuard events_;                     // a member: idle until the window arms it
//   events_.arm();                          // at the end of the window's load
//   if (!events_.armed()) return;           // first line of a handler
//   { const auto quiet = events_.quiet();   // the window fills its controls; the guard is as it
//     list->clear(); ... }                  // was once the scope ends (scopes nest)
class EventGuard {
public:
    // Handlers run only while armed and no quiet scope is open.
    bool armed() const { return armed_ && quiet_ == 0; }
    void arm() { armed_ = true; }
    void disarm() { armed_ = false; }

    class Quiet {
    public:
        explicit Quiet(EventGuard& guard) : guard_(&guard) { ++guard_->quiet_; }
        ~Quiet() {
            if (guard_)
                --guard_->quiet_;
        }
        Quiet(Quiet&& other) noexcept : guard_(other.guard_) { other.guard_ = nullptr; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
        Quiet& operator=(Quiet&&) = delete;

    private:
        EventGuard* guard_;
    };
    // Keeps the handlers idle until the returned scope ends.
    [[nodiscard]] Quiet quiet() { return Quiet(*this); }

private:
    bool armed_ = false;
    int quiet_ = 0;
};
