/*
 * Packs the descriptors of the targets into one flat array, indexes them by hash key, and measures
 * a query only against features that share a key with it. The constructor fills the arrays and
 * buckets; Match checks the input and sizes the result, then Search walks the buckets while Offer
 * keeps the closest two places per target. One running feature number links `words`, `ids`,
 * `owners` and the bucket members, so these must stay in step.
 */
#include "platform/ar/HammingMatcher.h"

#include "platform/ar/TargetModel.h"

#include <bit>
#include <cstring>

namespace platform {
namespace {

// On x86 the distance is also built for processors with the popcount instruction and picked at
// run time: without it, counting bits is several times slower.
#if defined(__x86_64__) && defined(__GNUC__)
#define FAJOVIA_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define FAJOVIA_POPCOUNT_CLONES
#endif

// The xor leaves a one for each differing bit, so the sum runs from 0 to 256.
inline int Distance(const std::uint64_t* a, const std::uint64_t* b) {
    return std::popcount(a[0] ^ b[0]) + std::popcount(a[1] ^ b[1]) + std::popcount(a[2] ^ b[2]) +
           std::popcount(a[3] ^ b[3]);
}

// Keeps bestBits no greater than secondBits, and the two from different places; otherwise
// neighbours of one place would spoil the ratio test. Offered place 7 at 30 bits, place 7 at 32
// and place 9 at 50, the entry ends with best 30 and second 50.
inline void Offer(NearestFeatures::Entry& e, int& bestId, int feature, int id, int bits) {
    if (bits >= e.secondBits) {
        return;
    }
    if (id == bestId) {
        if (bits < e.bestBits) {
            e.bestBits = bits;
            e.best = feature;
        }
    } else if (bits < e.bestBits) {
        e.secondBits = e.bestBits;
        e.bestBits = bits;
        e.best = feature;
        bestId = id;
    } else {
        e.secondBits = bits;
    }
}

} // namespace

HammingMatcher::HammingMatcher(const std::vector<const TargetModel*>& models,
                               HashSettings settings_)
    : settings(settings_) {
    offsets.push_back(0);
    for (std::size_t t = 0; t < models.size(); ++t) {
        const cv::Mat& d = models[t]->descriptors;
        // A target without descriptors still gets its offset, so target numbers keep matching the
        // order of `models`.
        CV_Assert(d.empty() || (d.type() == CV_8U && d.cols == 32));
        for (int r = 0; r < d.rows; ++r) {
            std::uint64_t row[4];
            std::memcpy(row, d.ptr(r), sizeof(row));
            words.insert(words.end(), row, row + 4);
            ids.push_back(models[t]->pointIds[static_cast<std::size_t>(r)]);
            owners.push_back(static_cast<int>(t));
        }
        offsets.push_back(offsets.back() + d.rows);
    }
    // Each table is keyed by a run of neighbouring descriptor bits, the runs spread evenly
    // over the 256 (ORB's tests were chosen to be uncorrelated, so neighbouring bits are as good
    // a key as any, and a run takes two shifts to read).
    const int stride = settings.tables > 1 ? (256 - settings.keyBits) / (settings.tables - 1) : 0;
    // With the default 20 tables of 12 bits the stride is 244 / 19 = 12, so the runs start at bits
    // 0, 12 and so on to 228, and the last ends within the 256.
    for (int t = 0; t < settings.tables; ++t) {
        keyOffsets.push_back(t * stride);
    }
    const int features = static_cast<int>(ids.size());
    const std::size_t keys = std::size_t{1} << settings.keyBits;
    bucketStarts.resize(static_cast<std::size_t>(settings.tables));
    bucketMembers.resize(static_cast<std::size_t>(settings.tables));
    for (int t = 0; t < settings.tables; ++t) {
        std::vector<int>& starts = bucketStarts[static_cast<std::size_t>(t)];
        std::vector<int>& members = bucketMembers[static_cast<std::size_t>(t)];
        // A counting sort by key. Counts go one slot late, so the running sum turns starts[k] into
        // the first member of key k and starts[k + 1] into its end. Keys 2, 0, 2 give starts 0, 1,
        // 1, 3 and members 1, 0, 2.
        starts.assign(keys + 1, 0);
        std::vector<Key> keyOf(static_cast<std::size_t>(features));
        for (int f = 0; f < features; ++f) {
            keyOf[static_cast<std::size_t>(f)] = KeyOf(&words[static_cast<std::size_t>(f) * 4], t);
            ++starts[keyOf[static_cast<std::size_t>(f)] + 1];
        }
        for (std::size_t k = 0; k < keys; ++k) {
            starts[k + 1] += starts[k];
        }
        members.resize(static_cast<std::size_t>(features));
        // The write positions advance as members are placed, so they are a copy; `starts` must
        // stay as it is for Search.
        std::vector<int> fill(starts.begin(), starts.end() - 1);
        for (int f = 0; f < features; ++f) {
            members[static_cast<std::size_t>(fill[keyOf[static_cast<std::size_t>(f)]]++)] = f;
        }
    }
}

HammingMatcher::Key HammingMatcher::KeyOf(const std::uint64_t* w, int table) const {
    const int offset = keyOffsets[static_cast<std::size_t>(table)];
    const int word = offset >> 6;
    const int shift = offset & 63;
    std::uint64_t bits = w[word] >> shift;
    // The run crosses into the next word. At offset 60 with 12 bits, 4 come from word 0 and 8 from
    // word 1, moved up by 4.
    if (shift + settings.keyBits > 64) {
        bits |= w[word + 1] << (64 - shift);
    }
    return static_cast<Key>(bits & ((std::uint64_t{1} << settings.keyBits) - 1));
}

// The whole search in one function, so that the distance is inlined into the clone built for
// processors with popcount.
FAJOVIA_POPCOUNT_CLONES
void HammingMatcher::Search(const cv::Mat& queries, NearestFeatures& out) const {
    // Holds the last query that met each feature, so a feature found through several tables is
    // measured once and nothing needs clearing between queries.
    std::vector<int> seenBy(ids.size(), -1);
    std::vector<int> bestIds(static_cast<std::size_t>(out.targetCount));
    for (int q = 0; q < queries.rows; ++q) {
        std::uint64_t query[4];
        std::memcpy(query, queries.ptr(q), sizeof(query));
        NearestFeatures::Entry* entries =
            &out.entries[static_cast<std::size_t>(q) * out.targetCount];
        std::fill(bestIds.begin(), bestIds.end(), -1);
        for (int t = 0; t < settings.tables; ++t) {
            const Key key = KeyOf(query, t);
            const std::vector<int>& starts = bucketStarts[static_cast<std::size_t>(t)];
            const std::vector<int>& members = bucketMembers[static_cast<std::size_t>(t)];
            for (int m = starts[key]; m < starts[key + 1]; ++m) {
                const int f = members[static_cast<std::size_t>(m)];
                if (seenBy[static_cast<std::size_t>(f)] == q) {
                    continue;
                }
                seenBy[static_cast<std::size_t>(f)] = q;
                const int owner = owners[static_cast<std::size_t>(f)];
                const int bits = Distance(query, &words[static_cast<std::size_t>(f) * 4]);
                Offer(entries[owner], bestIds[static_cast<std::size_t>(owner)],
                      f - offsets[static_cast<std::size_t>(owner)],
                      ids[static_cast<std::size_t>(f)], bits);
            }
        }
    }
}

NearestFeatures HammingMatcher::Match(const cv::Mat& queries) const {
    NearestFeatures out;
    out.targetCount = TargetCount();
    if (out.targetCount <= 0 || queries.empty()) {
        // A default-constructed matcher has no offsets and so a count of -1, which must not reach
        // the size below.
        out.targetCount = std::max(0, out.targetCount);
        out.entries.resize(static_cast<std::size_t>(queries.rows) * out.targetCount);
        return out;
    }
    CV_Assert(queries.type() == CV_8U && queries.cols == 32);
    out.entries.resize(static_cast<std::size_t>(queries.rows) * out.targetCount);
    Search(queries, out);
    return out;
}

// Counts the elements held, not spare capacity or the vectors themselves.
std::size_t HammingMatcher::MemoryBytes() const {
    std::size_t bytes =
        words.size() * sizeof(std::uint64_t) +
        (ids.size() + owners.size() + offsets.size() + keyOffsets.size()) * sizeof(int);
    for (std::size_t t = 0; t < bucketStarts.size(); ++t) {
        bytes += (bucketStarts[t].size() + bucketMembers[t].size()) * sizeof(int);
    }
    return bytes;
}

} // namespace platform
