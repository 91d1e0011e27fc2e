/*
 * Gives the scene one bare object, without camera or canvas.
 */
#include "scenes/PlaceholderScene.h"

#include "platform/core/Scene.h"

void BuildPlaceholderScene(platform::Scene& scene) { scene.CreateObject(scene.Name()); }
