/*
 * Turns a picture's features into a checksummed byte record and back, and chooses between reading
 * such a record and computing the features anew. Load derives the path from the pixels and tries
 * Decode; if the file is absent or turned down, it runs BuildTargetModel and writes what Encode
 * makes of the result. Only points, ids and descriptors are stored, while templates and pyramid
 * come from the picture on both paths. Encode and Decode must agree field by field.
 */
#include "platform/ar/TargetModelCache.h"

#include "platform/io/Files.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Changes whenever BuildTargetModel makes different features, so old files are never read.
constexpr std::uint32_t featureVersion = 3;
constexpr char magic[4] = {'F', 'J', 'T', 'F'};

// Passing an earlier result as `hash` continues it, so several pieces can be hashed as if they lay
// end to end; FileFor relies on this.
std::uint64_t Fnv(const void* data, std::size_t size, std::uint64_t hash = 1469598103934665603ull) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    return hash;
}

// Copies the value's bytes as they lie in memory, so T must be trivially copyable and the file
// carries this machine's byte order.
template <class T> void Put(Bytes& out, const T& value) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

class Reader {
public:
    explicit Reader(const Bytes& bytes) : bytes(bytes) {}
    template <class T> T Get() {
        if (at + sizeof(T) > bytes.size()) {
            throw std::runtime_error("short");
        }
        T value;
        std::memcpy(&value, bytes.data() + at, sizeof(T));
        at += sizeof(T);
        return value;
    }
    void Take(void* out, std::size_t size) {
        if (at + size > bytes.size()) {
            throw std::runtime_error("short");
        }
        std::memcpy(out, bytes.data() + at, size);
        at += size;
    }
    std::size_t Left() const { return bytes.size() - at; }

private:
    const Bytes& bytes;
    std::size_t at = 0;
};

Bytes Encode(const TargetModel& model) {
    Bytes out;
    out.insert(out.end(), magic, magic + 4);
    Put(out, featureVersion);
    Put(out, static_cast<std::int32_t>(model.pictureSize.width));
    Put(out, static_cast<std::int32_t>(model.pictureSize.height));
    Put(out, static_cast<std::uint32_t>(model.points.size()));
    for (std::size_t i = 0; i < model.points.size(); ++i) {
        Put(out, model.points[i].x);
        Put(out, model.points[i].y);
        Put(out, static_cast<std::int32_t>(model.pointIds[i]));
        const std::uint8_t* row = model.descriptors.ptr(static_cast<int>(i));
        out.insert(out.end(), row, row + 32);
    }
    // The argument is computed before Put appends, so the checksum covers all bytes ahead of it
    // and not itself.
    Put(out, Fnv(out.data(), out.size()));
    return out;
}

// False for anything but a whole, sound file made for a picture of this size.
bool Decode(const Bytes& bytes, cv::Size picture, TargetModel& model) {
    if (bytes.size() < 8 + 4 * 4 || std::memcmp(bytes.data(), magic, 4) != 0) {
        return false;
    }
    std::uint64_t stored;
    std::memcpy(&stored, bytes.data() + bytes.size() - 8, 8);
    if (stored != Fnv(bytes.data(), bytes.size() - 8)) {
        return false;
    }
    try {
        Reader in(bytes);
        in.Get<std::uint32_t>(); // magic
        // The reads run left to right and stop at the first mismatch, so their order must match
        // Encode.
        if (in.Get<std::uint32_t>() != featureVersion || in.Get<std::int32_t>() != picture.width ||
            in.Get<std::int32_t>() != picture.height) {
            return false;
        }
        const auto count = in.Get<std::uint32_t>();
        // The length must fit exactly before anything is allocated from count: 600 features need
        // 600 * 44 + 8 = 26408 bytes after the 20-byte header. Past this point the loop cannot run
        // short.
        if (static_cast<std::size_t>(count) * (4 + 4 + 4 + 32) + 8 != in.Left()) {
            return false;
        }
        model.points.resize(count);
        model.pointIds.resize(count);
        model.descriptors.create(static_cast<int>(count), 32, CV_8U);
        for (std::uint32_t i = 0; i < count; ++i) {
            model.points[i].x = in.Get<float>();
            model.points[i].y = in.Get<float>();
            model.pointIds[i] = in.Get<std::int32_t>();
            in.Take(model.descriptors.ptr(static_cast<int>(i)), 32);
        }
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

} // namespace

std::filesystem::path TargetModelCache::FileFor(const cv::Mat& gray) const {
    std::uint64_t hash = Fnv(&featureVersion, sizeof(featureVersion));
    const std::int32_t size[2] = {gray.cols, gray.rows};
    hash = Fnv(size, sizeof(size), hash);
    // Row by row, since a picture cut from a larger one has gaps between its rows.
    for (int y = 0; y < gray.rows; ++y) {
        hash = Fnv(gray.ptr(y), static_cast<std::size_t>(gray.cols) * gray.elemSize(), hash);
    }
    char name[32];
    std::snprintf(name, sizeof(name), "%016llx.features", static_cast<unsigned long long>(hash));
    return folder / name;
}

TargetModel TargetModelCache::Load(const std::string& name, const cv::Mat& gray) const {
    CV_Assert(gray.type() == CV_8U);
    const std::filesystem::path file = FileFor(gray);
    if (FileExists(file)) {
        TargetModel model;
        Bytes bytes;
        try {
            bytes = ReadFile(file);
        } catch (const std::runtime_error&) {
            // Empty bytes fail Decode's length check, so an unreadable file leads to a rebuild.
            bytes.clear();
        }
        if (Decode(bytes, gray.size(), model)) {
            // Decode fills neither name, picture size nor templates; without BuildTemplates the
            // model would have nothing to check or track against.
            model.name = name;
            BuildTemplates(model, gray);
            return model;
        }
    }
    TargetModel model = BuildTargetModel(name, gray);
    try {
        WriteFileDurably(file, Encode(model));
    } catch (const std::runtime_error&) {
        // Only the next start is slower.
    }
    return model;
}

} // namespace platform
