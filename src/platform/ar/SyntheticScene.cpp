/*
 * Makes camera-like pictures from flat note pictures. PlacementHomography turns a placement into a
 * mapping from note pixels to frame pixels, and RenderScene warps the notes through such mappings
 * onto a background, then adds fingers, light, blur and noise in a fixed order. The work is done
 * in float BGR on one image that the helpers change in place, and is rounded to 8 bits at the end.
 * Randomness comes from the caller's generator in RenderScene, and from a seed in the two
 * background functions.
 */
#include "platform/ar/SyntheticScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <string>

namespace platform {
namespace {

constexpr double degrees = std::numbers::pi / 180.0;

cv::Matx33d Translation(double x, double y) {
    return {1, 0, x, 0, 1, y, 0, 0, 1};
}

// Blends `layer` (float BGR) into `image` through `mask` (float 0..1), both over `roi`.
void Blend(cv::Mat& image, const cv::Mat& layer, const cv::Mat& mask, cv::Rect roi) {
    // A view onto the same pixels, so writing to it changes `image`. The layer and mask are read
    // from their own top left corner and must be as large as `roi`.
    cv::Mat target = image(roi);
    for (int y = 0; y < roi.height; ++y) {
        auto* out = target.ptr<cv::Vec3f>(y);
        const auto* in = layer.ptr<cv::Vec3f>(y);
        const auto* alpha = mask.ptr<float>(y);
        for (int x = 0; x < roi.width; ++x) {
            // A mask of 0.25 moves a value of 100 a quarter of the way towards 200, to 125.
            out[x] += (in[x] - out[x]) * alpha[x];
        }
    }
}

void DrawNote(cv::Mat& image, const SceneNote& note) {
    const cv::Mat& picture = *note.picture;
    const auto corners = ProjectCorners(note.homography, picture.size());
    cv::Rect box = cv::boundingRect(std::vector<cv::Point2f>(corners.begin(), corners.end()));
    // Two pixels of margin on each side leave room for the soft edge that interpolation gives the
    // note.
    box.x -= 2;
    box.y -= 2;
    box.width += 4;
    box.height += 4;
    box &= cv::Rect(0, 0, image.cols, image.rows);
    // A note wholly outside the frame leaves nothing to draw, and warping needs a box with some
    // area.
    if (box.empty()) {
        return;
    }
    // Sample a copy about twice as fine as the drawn note, so that small notes do not alias.
    const double longestEdge =
        std::max({cv::norm(corners[1] - corners[0]), cv::norm(corners[2] - corners[1]),
                  cv::norm(corners[3] - corners[2]), cv::norm(corners[0] - corners[3])});
    const double scale = longestEdge / std::max(picture.cols, picture.rows);
    cv::Mat source = picture;
    cv::Matx33d homography = note.homography;
    if (scale < 0.5) {
        // A picture 1000 pixels long drawn 200 long has scale 0.2 and is reduced by 0.4, to 400
        // pixels. The second term keeps the longer side at 8 pixels or more for very small notes.
        const double factor = std::max(2.0 * scale, 8.0 / std::max(picture.cols, picture.rows));
        cv::resize(picture, source, cv::Size(), factor, factor, cv::INTER_AREA);
        // The homography expects pixels of the full picture, so those of the reduced copy are
        // first taken back to full size.
        homography = homography * ResizeMapping(factor).inv();
    }
    // Moves the box's corner to the origin, so that just the box is warped and not the whole
    // frame.
    const cv::Matx33d toBox = Translation(-box.x, -box.y) * homography;
    cv::Mat warped;
    cv::Mat sourceFloat;
    source.convertTo(sourceFloat, CV_32FC3);
    // Colours repeat beyond the picture's edge while the mask below falls to zero there. The edge
    // pixels thus blend note with background and pick up no dark rim.
    cv::warpPerspective(sourceFloat, warped, toBox, box.size(), cv::INTER_LINEAR,
                        cv::BORDER_REPLICATE);
    cv::Mat inside(source.size(), CV_32F, cv::Scalar(1.0f));
    cv::Mat mask;
    cv::warpPerspective(inside, mask, toBox, box.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                        cv::Scalar(0.0f));
    Blend(image, warped, mask, box);
}

void DrawFinger(cv::Mat& image, const Finger& finger) {
    // Longer than the frame's diagonal (960 against 800 for 640 x 480), so a finger whose tip is
    // in the frame runs out of it at any angle.
    const double length = std::max(image.cols, image.rows) * 1.5;
    const cv::Point2d along(std::cos(finger.angle * degrees), std::sin(finger.angle * degrees));
    // `along` turned by 90 degrees, also of length one, so the dot product below gives a distance
    // from the finger's middle line in pixels.
    const cv::Point2d across(-along.y, along.x);
    const double half = finger.width / 2;
    cv::Mat mask(image.size(), CV_32F, cv::Scalar(0.0f));
    const cv::Point2d end = finger.tip + along * length;
    std::vector<cv::Point> outline = {finger.tip + across * half, end + across * half,
                                      end - across * half, finger.tip - across * half};
    cv::fillConvexPoly(mask, outline, cv::Scalar(1.0f), cv::LINE_AA);
    // Rounds off the end of the straight outline at the tip.
    cv::circle(mask, finger.tip, static_cast<int>(half), cv::Scalar(1.0f), cv::FILLED, cv::LINE_AA);
    cv::GaussianBlur(mask, mask, cv::Size(0, 0), 1.2);
    // Skin lit from above: brighter along the middle of the finger, darker at its sides.
    cv::Mat skin(image.size(), CV_32FC3);
    for (int y = 0; y < image.rows; ++y) {
        auto* row = skin.ptr<cv::Vec3f>(y);
        for (int x = 0; x < image.cols; ++x) {
            const cv::Point2d offset = cv::Point2d(x, y) - finger.tip;
            const double side = std::clamp(std::abs(offset.dot(across)) / half, 0.0, 1.0);
            // Full brightness on the middle line, 0.9125 halfway to the side and 0.65 at the side.
            // Pixels beyond the finger are shaded too, but the mask hides them.
            const float shade = static_cast<float>(1.0 - 0.35 * side * side);
            row[x] = cv::Vec3f(120, 150, 205) * shade;
        }
    }
    Blend(image, skin, mask, cv::Rect(0, 0, image.cols, image.rows));
}

void AddGlare(cv::Mat& image, const Glare& glare) {
    // The light falls off as a Gaussian with the radius as its sigma. At three radii about 1 % is
    // left, so cutting it off there hardly shows.
    const double reach = glare.radius * 3;
    cv::Rect box(static_cast<int>(glare.centre.x - reach), static_cast<int>(glare.centre.y - reach),
                 static_cast<int>(2 * reach), static_cast<int>(2 * reach));
    box &= cv::Rect(0, 0, image.cols, image.rows);
    const double spread = 2 * glare.radius * glare.radius;
    for (int y = box.y; y < box.y + box.height; ++y) {
        auto* row = image.ptr<cv::Vec3f>(y);
        for (int x = box.x; x < box.x + box.width; ++x) {
            const double dx = x - glare.centre.x;
            const double dy = y - glare.centre.y;
            const float light = static_cast<float>(255.0 * glare.strength *
                                                   std::exp(-(dx * dx + dy * dy) / spread));
            // The light is added and may pass 255; RenderScene clips it afterwards. Blue gets a
            // little less, which makes the glare slightly warm.
            row[x] += cv::Vec3f(light * 0.95f, light, light);
        }
    }
}

cv::Mat MotionKernel(double length, double angle) {
    // Setting the lowest bit makes the side odd, so that the kernel has a middle pixel: a length
    // of 10 gives 11, and 7 stays 7.
    const int side = static_cast<int>(std::ceil(length)) | 1;
    cv::Mat kernel(side, side, CV_32F, cv::Scalar(0.0f));
    const cv::Point2d centre(side / 2.0, side / 2.0);
    const cv::Point2d half(std::cos(angle * degrees) * length / 2,
                           std::sin(angle * degrees) * length / 2);
    cv::line(kernel, centre - half, centre + half, cv::Scalar(1.0f), 1, cv::LINE_AA);
    // Weights that add up to one smear the picture without changing its brightness.
    return kernel / cv::sum(kernel)[0];
}

cv::Mat SmoothNoise(cv::Size size, cv::Size cells, cv::RNG& rng) {
    cv::Mat coarse(cells, CV_32F);
    rng.fill(coarse, cv::RNG::UNIFORM, 0.0, 1.0);
    cv::Mat fine;
    // Few cells stretched over many pixels give slow changes. Cubic interpolation can go slightly
    // outside 0..1.
    cv::resize(coarse, fine, size, 0, 0, cv::INTER_CUBIC);
    return fine;
}

} // namespace

cv::Matx33d PlacementHomography(const NotePlacement& placement, cv::Size picture,
                                const CameraIntrinsics& intrinsics) {
    // The note is one unit wide, in its own plane; the camera looks along +z, y down.
    const double axisAngle = placement.tiltDirection * degrees;
    const cv::Vec3d tiltAxis(std::cos(axisAngle), std::sin(axisAngle), 0.0);
    cv::Matx33d tilt;
    // Rodrigues takes a rotation as its axis multiplied by the angle in radians.
    cv::Rodrigues(tiltAxis * (placement.tilt * degrees), tilt);
    cv::Matx33d turn;
    cv::Rodrigues(cv::Vec3d(0, 0, placement.rotation * degrees), turn);
    // Something one unit wide at this distance covers fx / distance = `width` pixels: with fx 640
    // and a width of 320 the distance is 2.
    const double distance = intrinsics.fx / placement.width;
    // Undoes the projection, so that the note's centre lands on the wanted pixel. With fx 640, cx
    // 320 and distance 2, a centre at x = 480 gives 160 * 2 / 640 = 0.5.
    const cv::Vec3d position((placement.centre.x - intrinsics.cx) * distance / intrinsics.fx,
                             (placement.centre.y - intrinsics.cy) * distance / intrinsics.fy,
                             distance);
    // Tilt and turn are about the line of sight to the note, so that a note off the middle of
    // the picture at no tilt faces the camera.
    const cv::Vec3d sight = cv::normalize(position);
    const cv::Vec3d axis = cv::Vec3d(0, 0, 1).cross(sight);
    cv::Matx33d towardsNote = cv::Matx33d::eye();
    // For a note in the middle of the view the two directions coincide and leave no axis to turn
    // about, so the identity stays. The clamp keeps rounding from pushing the cosine past 1, where
    // acos gives NaN.
    if (cv::norm(axis) > 1e-9) {
        cv::Rodrigues(cv::normalize(axis) * std::acos(std::clamp(sight[2], -1.0, 1.0)),
                      towardsNote);
    }
    // Applied from right to left: the tilt comes first, about an axis in the note's own plane, so
    // it turns along with the note. Swapping turn and tilt would fix the tilt axis to the picture
    // instead.
    const cv::Matx33d rotation = towardsNote * turn * tilt;
    const cv::Matx33d camera(intrinsics.fx, 0, intrinsics.cx, 0, intrinsics.fy, intrinsics.cy, 0, 0,
                             1);
    // Points of the note have z = 0, so the rotation's third column drops out and the position
    // takes its place.
    const cv::Matx33d plane(rotation(0, 0), rotation(0, 1), position[0], rotation(1, 0),
                            rotation(1, 1), position[1], rotation(2, 0), rotation(2, 1),
                            position[2]);
    const double w = picture.width;
    // Takes picture pixels to note units around the centre. Both axes are divided by the width to
    // keep the proportions: in a 400 x 200 picture the corner (0, 0) becomes (-0.5, -0.25).
    const cv::Matx33d unit(1 / w, 0, -0.5, 0, 1 / w, -0.5 * picture.height / w, 0, 0, 1);
    const cv::Matx33d homography = camera * plane * unit;
    return homography * (1.0 / homography(2, 2));
}

cv::Mat RenderScene(const cv::Mat& background, std::span<const SceneNote> notes,
                    const SceneLook& look, cv::RNG& rng) {
    cv::Mat image;
    // A float copy leaves the caller's background unchanged for the next frame and lets values
    // pass 255 until they are clipped.
    background.convertTo(image, CV_32FC3);
    // Later notes cover earlier ones, and fingers cover all of them.
    for (const SceneNote& note : notes) {
        DrawNote(image, note);
    }
    for (const Finger& finger : look.fingers) {
        DrawFinger(image, finger);
    }
    // Comes before the glare, whose strength therefore does not depend on the light level.
    image *= look.brightness;
    for (const Glare& glare : look.glares) {
        AddGlare(image, glare);
    }
    // A sensor saturates before the lens blurs what it sees.
    cv::min(image, 255.0, image);
    if (look.blurSigma > 0.05) {
        cv::GaussianBlur(image, image, cv::Size(0, 0), look.blurSigma);
    }
    // Shorter smears are skipped; at a length of 1 the kernel would be a single pixel and change
    // nothing.
    if (look.motionBlurLength >= 1.5) {
        cv::filter2D(image, image, -1, MotionKernel(look.motionBlurLength, look.motionBlurAngle));
    }
    // Added after both blurs, which would otherwise smooth it away. The generator advances here,
    // so successive frames get different noise.
    if (look.noiseSigma > 0) {
        cv::Mat noise(image.size(), CV_32FC3);
        rng.fill(noise, cv::RNG::NORMAL, 0.0, look.noiseSigma);
        image += noise;
    }
    cv::Mat out;
    image.convertTo(out, CV_8UC3);
    return out;
}

cv::Mat TableTopBackground(cv::Size size, std::uint64_t seed) {
    cv::RNG rng(seed);
    // Wood: long grain streaks along x over slow changes of tone.
    cv::Mat grain(size.height, 24, CV_32F);
    rng.fill(grain, cv::RNG::UNIFORM, 0.0, 1.0);
    cv::Mat streaks;
    cv::resize(grain, streaks, size, 0, 0, cv::INTER_CUBIC);
    cv::Mat fineGrain(size, CV_32F);
    rng.fill(fineGrain, cv::RNG::NORMAL, 0.0, 1.0);
    // Smoothed far more along x than along y, so the fine grain runs the same way as the streaks.
    cv::GaussianBlur(fineGrain, fineGrain, cv::Size(0, 0), 9.0, 0.7);
    const cv::Mat tone = SmoothNoise(size, cv::Size(5, 4), rng);
    cv::Mat image(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y) {
        auto* row = image.ptr<cv::Vec3b>(y);
        for (int x = 0; x < size.width; ++x) {
            // On average v is 0.55 + 0.125 + 0.1 = 0.775, a brown of about (46, 81, 116) in BGR.
            // The casts below catch values that noise and interpolation push out of range.
            const float v = 0.55f + 0.25f * streaks.at<float>(y, x) +
                            0.08f * fineGrain.at<float>(y, x) + 0.2f * tone.at<float>(y, x);
            row[x] = cv::Vec3b(cv::saturate_cast<uchar>(60 * v), cv::saturate_cast<uchar>(105 * v),
                               cv::saturate_cast<uchar>(150 * v));
        }
    }
    return image;
}

cv::Mat ClutterBackground(cv::Size size, std::uint64_t seed) {
    cv::RNG rng(seed);
    cv::Mat base(size, CV_32FC3);
    rng.fill(base, cv::RNG::UNIFORM, 0.0, 255.0);
    cv::GaussianBlur(base, base, cv::Size(0, 0), 25.0);
    cv::Mat image;
    // The strong blur pulls the values towards the middle; a gain of 1.8 spreads them again, and
    // the offset keeps the mean near 128 (127.5 becomes 129.5).
    base.convertTo(image, CV_8UC3, 1.8, -100);
    const auto colour = [&] {
        return cv::Scalar(rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(0, 256));
    };
    const auto point = [&] {
        // Up to 40 pixels outside the picture, so that some shapes are cut off by its edge.
        return cv::Point(rng.uniform(-40, size.width + 40), rng.uniform(-40, size.height + 40));
    };
    // The upper bound of an integer `uniform` is excluded: 25 to 59 shapes, and kinds 0 to 5 in
    // the switch, with `default` taking 5.
    const int shapes = rng.uniform(25, 60);
    for (int i = 0; i < shapes; ++i) {
        switch (rng.uniform(0, 6)) {
        case 0:
            cv::rectangle(image, point(), point(), colour(), rng.uniform(0, 2) ? cv::FILLED : 2,
                          cv::LINE_AA);
            break;
        case 1:
            cv::circle(image, point(), rng.uniform(5, 90), colour(),
                       rng.uniform(0, 2) ? cv::FILLED : 3, cv::LINE_AA);
            break;
        case 2:
            cv::line(image, point(), point(), colour(), rng.uniform(1, 6), cv::LINE_AA);
            break;
        case 3: {
            std::string text;
            const int letters = rng.uniform(4, 14);
            for (int k = 0; k < letters; ++k) {
                // Two characters in three are letters, the rest digits.
                text += static_cast<char>(rng.uniform(0, 3) ? 'a' + rng.uniform(0, 26)
                                                            : '0' + rng.uniform(0, 10));
            }
            cv::putText(image, text, point(), rng.uniform(0, 8), rng.uniform(0.4, 2.0), colour(),
                        rng.uniform(1, 3), cv::LINE_AA);
            break;
        }
        case 4: {
            // A patch of fine texture, like fabric or a printed photograph.
            const cv::Point at = point();
            cv::Rect patch(at.x, at.y, rng.uniform(30, 160), rng.uniform(30, 160));
            // The patch may start outside the picture or reach past it, and taking a region that
            // is not wholly inside would throw.
            patch &= cv::Rect(0, 0, size.width, size.height);
            if (!patch.empty()) {
                cv::Mat texture(patch.size(), CV_8UC3);
                rng.fill(texture, cv::RNG::UNIFORM, 0, 256);
                cv::GaussianBlur(texture, texture, cv::Size(0, 0), rng.uniform(0.5, 2.5));
                texture.copyTo(image(patch));
            }
            break;
        }
        default: {
            std::vector<cv::Point> outline;
            const int corners = rng.uniform(3, 7);
            for (int k = 0; k < corners; ++k) {
                outline.push_back(point());
            }
            // Three to six random corners joined into a closed outline, whose sides may cross.
            cv::polylines(image, outline, true, colour(), rng.uniform(1, 4), cv::LINE_AA);
            break;
        }
        }
    }
    return image;
}

} // namespace platform
