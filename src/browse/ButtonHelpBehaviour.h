// A help-topic button: chooses the topic, then opens the help area, or, inside it, only switches
// the topic shown.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class WorkAreaBehaviour;

class ButtonHelpBehaviour : public platform::Component {
public:
    // Editor-set: the help area's work area; none outside "HelpMain".
    platform::Ref<WorkAreaBehaviour> wa;

    void OnClickHelpBills();
    void OnClickHelpRA();
    void OnClickHelpMore();

private:
    void Show(int topic);
};
