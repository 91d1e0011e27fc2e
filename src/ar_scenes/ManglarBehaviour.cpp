/*
 * Reactivates `garza` on every enable; nothing here switches it off.
 */
#include "ar_scenes/ManglarBehaviour.h"

#include "platform/core/Require.h"

void ManglarBehaviour::OnEnabled() {
    platform::Require(garza, *this, "garza").SetActive(true);
}
