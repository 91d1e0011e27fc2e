// The flash of a Linux video device used as a torch, through its V4L2 flash controls. A device
// without them (most webcams) simply has no torch.
#pragma once

namespace platform {

class V4l2Torch {
public:
    explicit V4l2Torch(int device);
    ~V4l2Torch();
    V4l2Torch(const V4l2Torch&) = delete;
    V4l2Torch& operator=(const V4l2Torch&) = delete;

    bool Available() const { return available; }
    // False when the device refused.
    bool Set(bool on);

private:
    int descriptor = -1;
    bool available = false;
};

} // namespace platform
