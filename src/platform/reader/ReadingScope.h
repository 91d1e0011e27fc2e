// Marks an overlay, panel or dialog for the screen reader: while it is shown, the reading order
// holds only the elements below it (and below the objects of `alsoReadable`, such as the header
// whose back button closes a panel), so that swiping never reaches what it covers. When several
// are shown, the one shown last holds the order.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <cstdint>
#include <vector>

namespace platform {

class ReadingScope : public Component {
public:
    std::vector<Ref<SceneObject>> alsoReadable;

    // Each time it is shown: it becomes the latest scope shown.
    void OnEnabled() override;

    // Greater for a scope shown later.
    std::uint64_t ShownOrder() const { return shownOrder; }
    // Whether `object` is the scope's, itself or below it or below one of `alsoReadable`.
    bool Holds(const SceneObject& object) const;

private:
    std::uint64_t shownOrder = 0;
};

// The shown scope that holds the reading order of the running engine's scene now, if any.
ReadingScope* CurrentReadingScope();

} // namespace platform
