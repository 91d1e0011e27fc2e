// A panel of the banknote screen that the header's back button closes before it leaves the
// screen (the element panel and the information panel implement it).
#pragma once

class ClosablePanel {
public:
    virtual ~ClosablePanel() = default;
    virtual void ClosePanel() = 0;

protected:
    ClosablePanel() = default;
    ClosablePanel(const ClosablePanel&) = default;
    ClosablePanel& operator=(const ClosablePanel&) = default;
};
