// The correlation check of a find: the frame warped back onto the target's picture through the
// found homography and compared, cell by cell, with the targets' verification templates. Cells
// outside the frame are left out. Sides of one note family share most of their layout, so the
// comparison with another side weighs each cell by how much the two sides differ there.
#pragma once

#include "platform/ar/FramePyramid.h"

#include <array>
#include <opencv2/core.hpp>
#include <vector>

namespace platform {

inline constexpr int checkCellsAcross = 8;
inline constexpr int checkCellsDown = 4;
inline constexpr int checkCellCount = checkCellsAcross * checkCellsDown;

// A picture on the verification grid: each cell zero-mean and of unit length (one row each),
// and whether it can be compared (inside the frame, not flat).
struct CheckCells {
    cv::Mat cells; // CV_32F, checkCellCount rows
    std::array<bool, checkCellCount> usable{};
    // For a frame: which cells lie inside it (a cell inside may still be washed out).
    std::array<bool, checkCellCount> inside{};
};

using CellScores = std::array<float, checkCellCount>;
using CellWeights = std::array<float, checkCellCount>;

// The cells of a verification template (flat cells unusable).
CheckCells TemplateCells(const cv::Mat& verifyTemplate);

// The frame warped back through `homography` (picture pixels to frame pixels).
CheckCells WarpForCheck(const FramePyramid& frame, const cv::Matx33d& homography, cv::Size picture);

// Correlation per cell, -1..1; 0 where either side cannot be compared (outside the frame,
// flat, or washed out by glare).
CellScores CompareCells(const CheckCells& frame, const CheckCells& target);

// How well the frame matches the target: mean correlation of the comparable cells after
// leaving out the worst quarter (a finger, a glare), each cell counting by `weights` when given
// (see Distinctness); 0 when too few cells can be compared.
double MatchScore(const CellScores& scores, const CheckCells& frame, const CheckCells& target,
                  const CellWeights* weights = nullptr);

// Of the target's cells that can be compared (not flat), the share inside the frame.
double ComparableShare(const CheckCells& frame, const CheckCells& target);

// Per cell, how much two targets differ: 1 minus their correlation, 1 where only one is flat.
CellWeights DifferenceWeights(const CheckCells& a, const CheckCells& b);

// Per cell, how much a target differs there from the one most like it there (from their
// DifferenceWeights), with a floor: what the sides of a family share (frames, stamps, lines of
// text) says little about which side is seen, what only this side has says much.
CellWeights Distinctness(const std::vector<CellWeights>& againstOthers);

// How much better the frame matches its own target than `other` where the two differ: the
// weighted mean of the correlation differences (-2..2) over the cells MatchScore keeps.
double MarginOver(const CellScores& own, const CellScores& other, const CellWeights& weights,
                  const CheckCells& frame, const CheckCells& target);

} // namespace platform
