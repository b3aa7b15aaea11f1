#pragma once
// The clock every tween runs on, shared by the tween service and the interface tween components: a
// delay, then a time factor from 0 to 1 over the duration, played once, looped, or mirrored
// (ping-pong: there and back is one cycle), forward or backward.
namespace pl {

enum class LoopStyle { Once, Loop, PingPong };

class TweenTimeline {
public:
    float duration = 1;
    float delay = 0;
    LoopStyle style = LoopStyle::Once;
    int loops = 0;  // cycles for Loop and PingPong; 0 or less: forever

    struct Step {
        bool begun = false;     // the delay has just been served
        bool finished = false;  // the last cycle has just ended
    };
    // Advances by `dt` seconds (nothing while the delay runs down).
    Step Advance(float dt);

    // The time factor 0..1 (before easing).
    float factor() const;
    // Moves to a factor in the current cycle (0..1).
    void SetFactor(float f);
    bool started() const { return started_; }
    bool forward() const { return direction_ > 0; }
    void SetDirection(bool forward) { direction_ = forward ? 1 : -1; }
    // Back to the start of the current direction (factor 0 forward, 1 backward), delay to serve again.
    void Reset();
    // Skips the delay (the tween begins at its next step).
    void MarkStarted() { started_ = true; }
    bool atEnd() const;  // a once-played tween stands at the end of its direction

private:
    float phase_ = 0;  // 0..1 (Once, Loop) or 0..2 (PingPong: 0..1 out, 1..2 back)
    int direction_ = 1;
    int cycles_ = 0;
    float delayLeft_ = -1;  // below 0: not counting yet
    bool started_ = false;
};

}  // namespace pl
