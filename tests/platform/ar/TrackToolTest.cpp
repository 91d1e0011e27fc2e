// Runs fajovia-track on frames made up for the test: its lines, its corners, its exit status.
#include "NoteFixtures.h"
#include "platform/media/ImageDecoding.h"
#include "support/TempDirectory.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The status stays -1 unless the command exits by itself; lines holds its standard output, split,
// and err its standard error.
struct Result {
    int status = -1;
    std::vector<std::string> lines;
    std::string err;
};

class TrackToolTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with its own folder
    // holding just these three target pictures. The file name without .jpg is the target name the
    // tests expect back in the output.
    void SetUp() override {
        fs::create_directories(dir / "targets");
        for (const char* name : {"100G_Anverso", "20G_Anverso", "20G_Reverso"}) {
            fs::copy_file(artest::NotePath(name), dir / "targets" / (std::string(name) + ".jpg"));
        }
    }

    // The folder is ours (mkdtemp) and the arguments are our own names: nothing the shell reads.
    Result Run(const std::string& arguments) {
        // The cd comes first so that the arguments, the frame names in the output and err.txt are
        // all relative to the test's folder, as in "a.png none". Standard error goes to a file
        // because popen in mode "r" hands back standard output only. The cache lies outside the
        // temporary folder, so runs share it.
        const std::string command = "cd '" + dir.Path().string() +
                                    "' && '" FAJOVIA_TRACK_PROGRAM "' --cache '" FAJOVIA_BINARY_DIR
                                    "/test-target-features' " +
                                    arguments + " 2> err.txt";
        Result result;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            throw std::runtime_error("cannot start fajovia-track");
        }
        std::string out;
        std::array<char, 4096> buffer;
        // Reads until the pipe is at its end before pclose: closing earlier could cut the program
        // off in the middle of its output.
        for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
            out.append(buffer.data(), n);
        }
        const int status = pclose(pipe);
        // pclose returns a wait status, not the exit code itself; on Linux an exit code of 2
        // arrives as 512.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            result.lines.push_back(line);
        }
        // Read only after pclose has waited for the command, when err.txt is complete. The
        // redirection empties the file at each run, so no earlier message is left in it.
        std::ifstream err(dir / "err.txt");
        result.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        return result;
    }

    // Writes a frame and returns the corners of its notes.
    std::vector<Quad> Frame(const std::string& file, const std::vector<artest::PlacedNote>& notes,
                            int seed) {
        const artest::Frame frame = artest::MakeFrame(notes, artest::Ordinary(), 700 + seed);
        WritePng(dir / file, TextureFromMat(frame.bgr));
        return frame.corners;
    }

    testsupport::TempDirectory dir;
};

// The tilt and its direction are the same for every note here; tests vary only place, width and
// rotation.
NotePlacement At(double x, double y, double width, double rotation) {
    NotePlacement at;
    at.centre = {x, y};
    at.width = width;
    at.rotation = rotation;
    at.tilt = 20;
    at.tiltDirection = 30;
    return at;
}

// The corners after a name on a line: eight numbers.
Quad CornersAfter(const std::string& line, const std::string& name) {
    // The name is looked for with a space on each side, so it matches only as a whole word; the +
    // 2 skips those two spaces and lands on the first number.
    std::istringstream in(line.substr(line.find(' ' + name + ' ') + name.size() + 2));
    Quad q;
    for (cv::Point2f& p : q) {
        in >> p.x >> p.y;
    }
    // A missing or malformed number leaves the stream failed. EXPECT is used because ASSERT needs
    // a function that returns void.
    EXPECT_TRUE(in) << line;
    return q;
}

TEST_F(TrackToolTest, OneLinePerFrameWithTheCornersOfEachTargetOrNone) {
    const auto one = Frame("a.png", {{"20G_Reverso", At(320, 240, 340, 200)}}, 1);
    Frame("b.png", {}, 2);
    const auto two = Frame(
        "c.png",
        {{"20G_Anverso", At(170, 240, 280, 80)}, {"100G_Anverso", At(470, 240, 280, -100)}}, 3);
    const Result result = Run("--targets targets a.png b.png c.png");
    ASSERT_EQ(result.status, 0) << result.err;
    // A wrong count ends the test here, since the lines are indexed below.
    ASSERT_EQ(result.lines.size(), 3u);
    EXPECT_TRUE(result.lines[0].starts_with("a.png 20G_Reverso ")) << result.lines[0];
    EXPECT_LT(CornerError(CornersAfter(result.lines[0], "20G_Reverso"), one[0]), 1.5);
    EXPECT_EQ(result.lines[1], "b.png none");
    // Targets in the order of their names.
    EXPECT_TRUE(result.lines[2].starts_with("c.png 100G_Anverso ")) << result.lines[2];
    EXPECT_NE(result.lines[2].find(" 20G_Anverso "), std::string::npos);
    // Frame returns corners in the order the notes were placed, so 100G_Anverso is two[1] although
    // its name comes first on the line: names compare as text, and '1' sorts before '2'.
    EXPECT_LT(CornerError(CornersAfter(result.lines[2], "100G_Anverso"), two[1]), 1.5);
    EXPECT_LT(CornerError(CornersAfter(result.lines[2], "20G_Anverso"), two[0]), 1.5);
}

TEST_F(TrackToolTest, ASequenceFindsANoteOnItsSecondFrame) {
    std::vector<Quad> truth;
    std::string frames;
    for (int f = 0; f < 4; ++f) {
        const std::string name = "f" + std::to_string(f) + ".png";
        // The note moves 5 to the right per frame, its centre going from 300 to 315, so each line
        // has to be compared with the corners of its own frame.
        truth.push_back(Frame(name, {{"100G_Anverso", At(300 + 5 * f, 230, 360, 10)}}, f)[0]);
        frames += " " + name;
    }
    const Result single = Run("--targets targets" + frames);
    const Result sequence = Run("--targets targets --sequence" + frames);
    ASSERT_EQ(sequence.status, 0) << sequence.err;
    ASSERT_EQ(sequence.lines.size(), 4u);
    EXPECT_EQ(sequence.lines[0], "f0.png none");
    // The same picture is recognised without --sequence, which shows that the "none" above comes
    // from waiting for a second frame and not from a note too hard to see.
    EXPECT_TRUE(single.lines[0].starts_with("f0.png 100G_Anverso "));
    for (int f = 1; f < 4; ++f) {
        const std::string& line = sequence.lines[static_cast<std::size_t>(f)];
        EXPECT_TRUE(line.starts_with("f" + std::to_string(f) + ".png 100G_Anverso ")) << line;
        EXPECT_LT(
            CornerError(CornersAfter(line, "100G_Anverso"), truth[static_cast<std::size_t>(f)]),
            2.0);
    }
}

TEST_F(TrackToolTest, ExitsWithTwoAndSaysWhy) {
    // A readable frame without notes, so that each case below fails for its own reason only.
    Frame("a.png", {}, 1);
    dir.Write("empty/readme.txt", "no pictures here");
    dir.Write("broken.png", "not a picture");
    struct Case {
        std::string arguments;
        std::string says;
    };
    // Each message is the text after "fajovia-track: ". A folder without pictures and a folder
    // that does not exist give the same message.
    const Case cases[] = {
        {"--targets empty a.png", "no JPEG or PNG pictures in the targets folder empty"},
        {"--targets missing a.png", "no JPEG or PNG pictures in the targets folder missing"},
        {"--targets targets a.png nowhere.png", "unreadable frame: cannot open nowhere.png"},
        {"--targets targets broken.png", "unreadable frame: broken.png: not a picture"},
        {"--targets targets", "no frames given"},
        {"a.png", "--targets DIR is required"},
        {"--targets targets --fast a.png", "unknown option --fast"},
        {"--targets targets a.png --draw", "--draw needs a folder"},
    };
    for (const Case& c : cases) {
        const Result result = Run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.arguments;
        // Looks for the message anywhere in the error output, so other lines around it do no harm.
        EXPECT_NE(result.err.find("fajovia-track: " + c.says), std::string::npos)
            << c.arguments << ": " << result.err;
    }
    // Frames before the unreadable one are still reported.
    EXPECT_EQ(Run("--targets targets a.png nowhere.png").lines,
              std::vector<std::string>{"a.png none"});
}

} // namespace
} // namespace platform
