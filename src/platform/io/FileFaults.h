// A process-wide switch that makes durable writes fail on purpose, so that tests can check what
// callers do when the disk fails them. Nothing outside tests sets it.
#pragma once

namespace platform {

// The step of a durable write at which a planned fault strikes.
enum class WriteStage {
    Write,  // half the bytes reach the temporary file, then writing fails
    Flush,  // every byte is written, then flushing to disk fails
    Rename, // the temporary file is complete, then replacing the old file fails
};

// The next `count` durable writes fail at `stage` (replaces any earlier plan).
void FailNextWrites(int count, WriteStage stage);
void ClearWriteFaults();

// Asked by the write at each stage: true (and one planned fault used up) when a fault is planned
// for `stage`.
bool TakeWriteFault(WriteStage stage);

} // namespace platform
