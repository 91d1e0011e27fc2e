/*
 * Switches a video device's flash between torch and off through a descriptor of its own. The
 * constructor asks once whether torch mode is offered, and Set and the destructor go by that
 * answer. Outside Linux, nothing is opened and Set returns false.
 */
#include "platform/ar/V4l2Torch.h"

#include <string>

#if defined(__linux__)
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(__linux__)

V4l2Torch::V4l2Torch(int device) {
    if (device < 0) {
        return;
    }
    const std::string path = "/dev/video" + std::to_string(device);
    descriptor = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    v4l2_queryctrl query{};
    query.id = V4L2_CID_FLASH_LED_MODE;
    // Flash modes count none 0, flash 1, torch 2, so a maximum of 1 means a flash without a torch.
    available = ::ioctl(descriptor, VIDIOC_QUERYCTRL, &query) == 0 &&
                !(query.flags & V4L2_CTRL_FLAG_DISABLED) &&
                query.maximum >= V4L2_FLASH_LED_MODE_TORCH;
}

V4l2Torch::~V4l2Torch() {
    if (descriptor >= 0) {
        if (available) {
            Set(false);
        }
        ::close(descriptor);
    }
}

bool V4l2Torch::Set(bool on) {
    if (!available) {
        return false;
    }
    v4l2_control control{};
    control.id = V4L2_CID_FLASH_LED_MODE;
    control.value = on ? V4L2_FLASH_LED_MODE_TORCH : V4L2_FLASH_LED_MODE_NONE;
    return ::ioctl(descriptor, VIDIOC_S_CTRL, &control) == 0;
}

#else

V4l2Torch::V4l2Torch(int) {}
V4l2Torch::~V4l2Torch() = default;
bool V4l2Torch::Set(bool) {
    return false;
}

#endif

} // namespace platform
