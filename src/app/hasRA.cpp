/*
 * Copies the active bill's flag to its object's active state once, at start; a later change of
 * bill is not followed.
 */
#include "app/hasRA.h"

#include "app/DataValuesBetweenScenes.h"
#include "platform/core/SceneObject.h"

void hasRA::OnStarted() {
    if (const auto& bill = DataValuesBetweenScenes::instance().activeBill) {
        Object().SetActive(bill->hasRA);
    }
}
