/*
 * Gathers written characters into a line and hands it to the sink at each line break, or at
 * destruction for an unfinished rest.
 */
#include "platform/script/LineStream.h"

namespace platform {

LineStream::LineStream(LineSink sink) : std::ostream(nullptr), buffer(std::move(sink)) {
    // The base is built before the buffer member, so it is attached only here.
    rdbuf(&buffer);
}

LineStream::~LineStream() {
    buffer.Finish();
}

void LineStream::Buffer::Finish() {
    if (!line.empty()) {
        sink(line);
        line.clear();
    }
}

LineStream::Buffer::int_type LineStream::Buffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    const char character = traits_type::to_char_type(c);
    if (character == '\n') {
        std::string finished;
        // Emptied before the call, so a sink that throws leaves no old text behind.
        finished.swap(line);
        sink(finished);
    } else {
        line += character;
    }
    return c;
}

} // namespace platform
