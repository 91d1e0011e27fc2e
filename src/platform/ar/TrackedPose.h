// Where a tracked target is, and how the tracker's poses are written onto scene objects.
//
// The pose convention. A target's own space has its origin at the centre of its picture, x
// towards the picture's right edge, z towards its top edge and y out of the printed face, and
// the picture is 1 wide there (height / width high). A pose is that space as the camera sees it:
// the camera's space has x to the right of its picture, y up and z forward (the scene camera's
// axes), with positions in scene units (metres). A target object placed by a pose and scaled by
// the target's physical width (ImageTarget::physicalWidth) covers the printed picture exactly
// where the camera shows it, when the 3D view over the camera picture has the camera's field of
// view (Camera::FieldOfView).
#pragma once

#include "platform/ar/TrackerReport.h"
#include "platform/math/Mat4.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace platform {

class SceneObject;

// The target-to-camera matrix of a pose (unscaled).
Mat4 PoseMatrix(Vec3 position, const Quat& rotation);
Mat4 PoseMatrix(const TrackerReport& pose);

// The rotation of a matrix whose upper 3 x 3 part is a rotation times a positive scale per axis.
Quat RotationOf(const Mat4& matrix);

// Writes a target-to-camera `pose` onto `target`: its world position and rotation become those
// of the pose seen from `camera` (the scene object the 3D view over the camera picture is drawn
// from; the scene's origin when null), and its local scale 1 on each axis.
void WritePose(SceneObject& target, const Mat4& pose, const SceneObject* camera);

} // namespace platform
