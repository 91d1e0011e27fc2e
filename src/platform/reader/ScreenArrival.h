// Says where the user is when a screen opens, for screen-reader users: once the screen has
// started and laid itself out (one frame on), the reader focuses `firstFocus` and says `where`
// before it, in one utterance (ScreenReader::AnnounceScreen). Nothing happens while the reader is
// off.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"

#include <string>

namespace platform {

class ScreenArrival : public Component {
public:
    std::string where;
    Ref<SceneObject> firstFocus;

    void OnStarted() override;

private:
    Sequence Announce();
};

} // namespace platform
