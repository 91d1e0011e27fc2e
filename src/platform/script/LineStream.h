// An output stream that hands each finished line, without its line break, to a function: lets a
// headless run both print what a service writes and keep note of it.
#pragma once

#include <functional>
#include <ostream>
#include <streambuf>
#include <string>

namespace platform {

class LineStream final : public std::ostream {
public:
    using LineSink = std::function<void(const std::string& line)>;

    explicit LineStream(LineSink sink);
    // An unfinished last line is handed on too.
    ~LineStream() override;
    LineStream(const LineStream&) = delete;
    LineStream& operator=(const LineStream&) = delete;

private:
    class Buffer final : public std::streambuf {
    public:
        explicit Buffer(LineSink sink) : sink(std::move(sink)) {}
        void Finish();

    protected:
        int_type overflow(int_type c) override;

    private:
        LineSink sink;
        std::string line;
    };

    Buffer buffer;
};

} // namespace platform
