#pragma once

#include <cstddef>
#include <optional>

namespace engine::platform {

// The graphics of a frame that an opaque full-screen copy hides, guessed from the frame before:
// a screen with its own opaque background need not draw the one beneath it. The guess is the
// position, in drawing order, of the last graphic that covered the screen; everything before it
// is skipped, and the frame is drawn again in full if the graphic there covers nothing this time.
// Whatever graphic stands at that position, if it covers the screen, nothing before it shows.
class CoverGuess {
public:
    void BeginFrame() {
        _position = 0;
        _lastCover.reset();
        _held = !_guess;
    }
    // Counts the next graphic; true when the guess hides it.
    bool NextIsHidden() {
        _current = _position++;
        return _guess && _current < *_guess;
    }
    // The graphic just counted covers the whole target with opaque pixels, unclipped.
    void CurrentCovers() {
        _lastCover = _current;
        _held = _held || (_guess && _current == *_guess);
    }
    // Whether what was skipped was hidden indeed.
    bool Held() const { return _held; }
    // Takes this frame's last cover as the next frame's guess.
    void EndFrame() { _guess = _lastCover; }
    void Forget() { _guess.reset(); }

private:
    std::optional<size_t> _guess;
    std::optional<size_t> _lastCover;
    size_t _position = 0;
    size_t _current = 0;
    bool _held = true;
};

} // namespace engine::platform
