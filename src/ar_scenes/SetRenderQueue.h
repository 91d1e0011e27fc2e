// Sets the drawing order of its object's renderer's materials when it is created: material i
// (the renderer's own copy) gets render queue m_queues[i]; extra materials or numbers are left.
#pragma once

#include "platform/core/Component.h"

#include <vector>

class SetRenderQueue : public platform::Component {
public:
    std::vector<int> m_queues{3000};

    void OnCreated() override;
};
