// The AR screen's touch handler as the header's back button sees it: whether a touched
// element's panel is open, and how to put that element back.
#pragma once

class OpenedElementHolder {
public:
    virtual ~OpenedElementHolder() = default;
    virtual bool IsElementPanelActive() const = 0;
    virtual void Stop() = 0;

protected:
    OpenedElementHolder() = default;
    OpenedElementHolder(const OpenedElementHolder&) = default;
    OpenedElementHolder& operator=(const OpenedElementHolder&) = default;
};
