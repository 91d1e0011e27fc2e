/*
 * Splits a picture into a grid of cells, normalises each and correlates it with the same cell of
 * another picture, so that a cell's brightness and contrast do not count. Templates enter through
 * TemplateCells and frames through WarpForCheck; both end in Cells, so their rows can be
 * multiplied directly. CompareCells gives the scores, which MatchScore averages and MarginOver
 * sets against another target's, each over the cells TrustedCells keeps. DifferenceWeights
 * compares two templates and Distinctness merges such results into one weight per cell. The usable
 * flags must travel with the scores, since a score of 0 does not say whether the cell was
 * compared.
 */
#include "platform/ar/TemplateCheck.h"

#include "platform/ar/PlanarGeometry.h"
#include "platform/ar/TargetModel.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace platform {
namespace {

constexpr int cellWidth = verifyTemplateWidth / checkCellsAcross;
constexpr int cellHeight = verifyTemplateHeight / checkCellsDown;
constexpr int cellPixels = cellWidth * cellHeight;
// A template cell flatter than this (grey levels) tells nothing.
constexpr double minTemplateSpread = 3.0;
// Lower than the template limit, so a dim or blurred frame cell is still compared.
constexpr double minFrameSpread = 0.5;
constexpr int minCells = 8;
constexpr int saturatedLevel = 250;

// The comparable cells without the worst quarter of them.
std::array<bool, checkCellCount> TrustedCells(const CellScores& scores, const CheckCells& frame,
                                              const CheckCells& target) {
    std::array<bool, checkCellCount> trusted{};
    std::vector<float> compared;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (frame.usable[i] && target.usable[i]) {
            compared.push_back(scores[i]);
        }
    }
    if (compared.empty()) {
        return trusted;
    }
    std::sort(compared.begin(), compared.end());
    // With 32 comparable cells the cut is the ninth lowest score, so at most eight fall below it.
    // With fewer than four, the index is 0 and nothing is dropped.
    const float cut = compared[compared.size() / 4];
    std::size_t dropped = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (frame.usable[i] && target.usable[i]) {
            // Ties at the cut drop only as many as a quarter.
            if (scores[i] < cut ||
                (scores[i] == cut && dropped < compared.size() / 4 && compared[0] == cut)) {
                ++dropped;
                continue;
            }
            trusted[i] = true;
        }
    }
    return trusted;
}

// Subtracting the mean and dividing by the length makes the dot product of two rows their
// correlation. A cell half 10 and half 14 has mean 12 and spread 2: too flat for a template (3.0),
// enough for a frame (0.5).
CheckCells Cells(const cv::Mat& picture, double minSpread) {
    CV_Assert(picture.type() == CV_32F && picture.cols == verifyTemplateWidth &&
              picture.rows == verifyTemplateHeight);
    CheckCells out;
    out.cells.create(checkCellCount, cellPixels, CV_32F);
    for (int c = 0; c < checkCellCount; ++c) {
        const cv::Rect box((c % checkCellsAcross) * cellWidth, (c / checkCellsAcross) * cellHeight,
                           cellWidth, cellHeight);
        float* row = out.cells.ptr<float>(c);
        double sum = 0;
        for (int y = 0; y < cellHeight; ++y) {
            const float* in = picture.ptr<float>(box.y + y) + box.x;
            for (int x = 0; x < cellWidth; ++x) {
                row[y * cellWidth + x] = in[x];
                sum += in[x];
            }
        }
        const auto mean = static_cast<float>(sum / cellPixels);
        double squares = 0;
        for (int i = 0; i < cellPixels; ++i) {
            row[i] -= mean;
            squares += static_cast<double>(row[i]) * row[i];
        }
        const double spread = std::sqrt(squares / cellPixels);
        out.usable[static_cast<std::size_t>(c)] = spread >= minSpread;
        // A perfectly flat cell becomes a row of zeros instead of dividing by zero.
        const auto scale = static_cast<float>(spread > 0 ? 1.0 / std::sqrt(squares) : 0.0);
        for (int i = 0; i < cellPixels; ++i) {
            row[i] *= scale;
        }
    }
    return out;
}

float Dot(const CheckCells& a, const CheckCells& b, int cell) {
    const float* x = a.cells.ptr<float>(cell);
    const float* y = b.cells.ptr<float>(cell);
    float sum = 0;
    for (int i = 0; i < cellPixels; ++i) {
        sum += x[i] * y[i];
    }
    return sum;
}

} // namespace

// Leaves `inside` all false, so the result belongs on the target side of ComparableShare, which
// reads `inside` from the frame.
CheckCells TemplateCells(const cv::Mat& verifyTemplate) {
    return Cells(verifyTemplate, minTemplateSpread);
}

CheckCells WarpForCheck(const FramePyramid& frame, const cv::Matx33d& homography,
                        cv::Size picture) {
    // Goes from template pixels to picture pixels, then through the homography to frame pixels.
    const cv::Matx33d fromTemplate =
        homography * ResizeMapping(static_cast<double>(verifyTemplateWidth) / picture.width,
                                   static_cast<double>(verifyTemplateHeight) / picture.height)
                         .inv();
    const double drawn = DrawnWidth(ProjectCorners(homography, picture));
    const int level = LevelFor(frame, drawn, verifyTemplateWidth);
    const cv::Mat& source = frame.levels[static_cast<std::size_t>(level)];
    // Level pixels are frame pixels divided by 2 to the power of the level: at level 2, x = 400
    // becomes 100.
    const cv::Matx33d toLevel = ScaleMatrix(1.0 / (1 << level)) * fromTemplate;

    cv::Mat warped;
    // The matrix already leads from the output to the source, which WARP_INVERSE_MAP tells OpenCV;
    // without it the matrix would be inverted first. Replicated border pixels are not evidence, so
    // cells reaching outside are ruled out below.
    cv::warpPerspective(source, warped, toLevel,
                        cv::Size(verifyTemplateWidth, verifyTemplateHeight),
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    cv::Mat pixels;
    warped.convertTo(pixels, CV_32F);
    CheckCells out = Cells(pixels, minFrameSpread);
    out.inside.fill(true);
    // A cell washed out by glare shows nothing of the note.
    cv::Mat saturated = warped >= saturatedLevel;
    for (int c = 0; c < checkCellCount; ++c) {
        const cv::Rect box((c % checkCellsAcross) * cellWidth, (c / checkCellsAcross) * cellHeight,
                           cellWidth, cellHeight);
        // Takes more than half of the pixels. Only `usable` is cleared: glare must not lower the
        // share of cells inside the frame.
        if (cv::countNonZero(saturated(box)) * 2 > cellPixels) {
            out.usable[static_cast<std::size_t>(c)] = false;
        }
    }
    const cv::Size levelSize = source.size();
    for (int c = 0; c < checkCellCount; ++c) {
        const int cx = c % checkCellsAcross;
        const int cy = c / checkCellsAcross;
        for (int corner = 0; corner < 4; ++corner) {
            const cv::Point2f p =
                Project(toLevel, {static_cast<float>((cx + corner % 2) * cellWidth),
                                  static_cast<float>((cy + corner / 2) * cellHeight)});
            // One corner outside is enough to drop the whole cell. Bounds are in pixels of the
            // chosen level, the last valid x being width - 1.
            if (p.x < 0 || p.y < 0 || p.x > levelSize.width - 1 || p.y > levelSize.height - 1) {
                out.usable[static_cast<std::size_t>(c)] = false;
                out.inside[static_cast<std::size_t>(c)] = false;
            }
        }
    }
    return out;
}

CellScores CompareCells(const CheckCells& frame, const CheckCells& target) {
    CellScores scores{};
    for (int c = 0; c < checkCellCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        scores[i] = frame.usable[i] && target.usable[i] ? Dot(frame, target, c) : 0.0f;
    }
    return scores;
}

double MatchScore(const CellScores& scores, const CheckCells& frame, const CheckCells& target,
                  const CellWeights* weights) {
    const std::array<bool, checkCellCount> trusted = TrustedCells(scores, frame, target);
    int count = 0;
    double sum = 0;
    double total = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (trusted[i]) {
            const double w = weights ? (*weights)[i] : 1.0;
            ++count;
            sum += w * scores[i];
            total += w;
        }
    }
    // Needs at least six kept cells (6 * 4 = 8 * 3), which is what eight comparable cells leave
    // once two are dropped. The test on `total` avoids dividing by zero when all weights are 0.
    return count * 4 >= minCells * 3 && total > 0 ? sum / total : 0.0;
}

CellWeights Distinctness(const std::vector<CellWeights>& againstOthers) {
    CellWeights out{};
    out.fill(1.0f);
    if (againstOthers.empty()) {
        return out;
    }
    for (std::size_t c = 0; c < out.size(); ++c) {
        float least = 1.0f;
        for (const CellWeights& w : againstOthers) {
            least = std::min(least, w[c]);
        }
        // Differences of 0.05 and 0.7 from two other targets give 0.05, raised to 0.1, so that a
        // shared cell still counts a little.
        out[c] = std::max(0.1f, least);
    }
    return out;
}

double ComparableShare(const CheckCells& frame, const CheckCells& target) {
    int textured = 0;
    int shown = 0;
    for (std::size_t i = 0; i < target.usable.size(); ++i) {
        // Flat template cells are left out of both counts: 20 textured cells with 15 inside give
        // 0.75.
        if (target.usable[i]) {
            ++textured;
            shown += frame.inside[i] ? 1 : 0;
        }
    }
    return textured > 0 ? static_cast<double>(shown) / textured : 0.0;
}

CellWeights DifferenceWeights(const CheckCells& a, const CheckCells& b) {
    CellWeights weights{};
    for (int c = 0; c < checkCellCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (a.usable[i] && b.usable[i]) {
            // A correlation of 0.8 gives weight 0.2; a negative one would exceed 1 and is clamped.
            weights[i] = std::clamp(1.0f - Dot(a, b, c), 0.0f, 1.0f);
        } else {
            weights[i] = a.usable[i] || b.usable[i] ? 1.0f : 0.0f;
        }
    }
    return weights;
}

double MarginOver(const CellScores& own, const CellScores& other, const CellWeights& weights,
                  const CheckCells& frame, const CheckCells& target) {
    // Cells are chosen by the own scores alone, so both targets are judged on the same ones.
    const std::array<bool, checkCellCount> trusted = TrustedCells(own, frame, target);
    double sum = 0;
    double total = 0;
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (trusted[i]) {
            sum += weights[i] * (own[i] - other[i]);
            total += weights[i];
        }
    }
    // When the targets hardly differ on the kept cells, the weights sum to little and dividing by
    // them would magnify noise, so no margin is reported.
    return total > 0.5 ? sum / total : 0.0;
}

} // namespace platform
