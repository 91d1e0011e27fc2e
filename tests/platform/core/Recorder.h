// Test components that write what happens to them into a shared journal.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

#include <string>
#include <vector>

namespace coretest {

using Journal = std::vector<std::string>;

// Writes "<label> <hook>" for every lifecycle hook.
class Recorder : public platform::Component {
public:
    Recorder(std::string label, Journal* journal) : label(std::move(label)), journal(journal) {}

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    void Note(const std::string& what) { journal->push_back(label + " " + what); }

    std::string label;
    Journal* journal;
};

// Has no hooks at all: owns sequences and calls in tests.
class Host : public platform::Component {};

} // namespace coretest
