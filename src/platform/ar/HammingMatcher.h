// Nearest binary features of every target at once, through a locality-sensitive hash index
// (several tables, each keyed by its own run of descriptor bits): for each feature of
// a frame and each target, the closest feature of that target and the closest one at another
// place of the same target, from which both the ratio test across all targets and the one
// within a target follow. Close pairs share a key in some table with high probability; far
// pairs rarely do, so a frame is matched against thousands of features in a fraction of the
// time of comparing every pair.
#pragma once

#include <cstdint>
#include <opencv2/core.hpp>
#include <vector>

namespace platform {

struct TargetModel;

struct NearestFeatures {
    struct Entry {
        int best = -1; // feature index within the target, -1 when none was close
        int bestBits = 256;
        int secondBits = 256; // closest at another place of the same target
    };
    int targetCount = 0;
    // Per frame feature, per target: index query * targetCount + target.
    std::vector<Entry> entries;

    const Entry& At(int query, int target) const {
        return entries[static_cast<std::size_t>(query) * targetCount + target];
    }
};

struct HashSettings {
    int tables = 20;
    int keyBits = 12;
};

class HammingMatcher {
public:
    HammingMatcher() = default;
    // Copies the descriptors of `models` (in that order; the matcher does not keep them).
    explicit HammingMatcher(const std::vector<const TargetModel*>& models,
                            HashSettings settings = {});

    int TargetCount() const { return static_cast<int>(offsets.size()) - 1; }
    // `queries`: CV_8U rows of 32 bytes. Entries farther than `maxBits` may be missing.
    NearestFeatures Match(const cv::Mat& queries) const;

    std::size_t MemoryBytes() const;

private:
    using Key = std::uint32_t;
    Key KeyOf(const std::uint64_t* words, int table) const;
    void Search(const cv::Mat& queries, NearestFeatures& out) const;

    HashSettings settings;
    std::vector<std::uint64_t> words;            // four per feature
    std::vector<int> ids;                        // place id per feature
    std::vector<int> owners;                     // target per feature
    std::vector<int> offsets;                    // first feature of each target, plus the end
    std::vector<int> keyOffsets;                 // first key bit of each table
    std::vector<std::vector<int>> bucketStarts;  // per table: 2^keyBits + 1
    std::vector<std::vector<int>> bucketMembers; // per table: features by key
};

} // namespace platform
