// A voice that reads texts aloud for the screen reader: one text at a time, a new one cutting
// off the one being said.
#pragma once

#include <string_view>

namespace platform {

class Speech {
public:
    virtual ~Speech() = default;

    // Starts saying `text`, interrupting what is being said; returns at once. An empty text only
    // interrupts.
    virtual void Speak(std::string_view text) = 0;
    virtual void Stop() = 0;
    virtual bool IsSpeaking() = 0;
    // Called once per frame, so a backend notices when it finished.
    virtual void Update() = 0;
};

} // namespace platform
