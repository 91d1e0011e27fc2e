/*
 * Holds one fault plan for the whole process, which a new plan overwrites and each matching query
 * wears down by one.
 */
#include "platform/io/FileFaults.h"

namespace platform {
namespace {

struct Plan {
    int remaining = 0;
    WriteStage stage = WriteStage::Write;
};

Plan& CurrentPlan() {
    static Plan plan;
    return plan;
}

} // namespace

void FailNextWrites(int count, WriteStage stage) {
    // A negative count is stored as 0, since TakeWriteFault only stops at exactly 0.
    CurrentPlan() = {count > 0 ? count : 0, stage};
}

void ClearWriteFaults() {
    CurrentPlan() = {};
}

bool TakeWriteFault(WriteStage stage) {
    Plan& plan = CurrentPlan();
    if (plan.remaining == 0 || plan.stage != stage) {
        return false;
    }
    --plan.remaining;
    return true;
}

} // namespace platform
