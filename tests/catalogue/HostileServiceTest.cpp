// The real program, headless in real time, against the reference service misbehaving on every
// path: each fault kind, each crafted body and each broken storage, from a first start or a
// later one. Every run must end on the home screen with notes within a bound, leave the stored
// file byte for byte as it was where the answer was refused, and write nothing outside the data
// folder. Each run prints its start-up time.
#include "catalogue-service/ServiceProcess.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"
#include "platform/io/Files.h"
#include "support/TempDirectory.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using catalogue_service::ServiceProcess;

// The home screen must be there with notes by then: the start-up screen's own wait is 8 s.
constexpr double startUpBound = 15.0;
const fs::path shippedFile = fs::path(FAJOVIA_TEST_CONTENT_DIR) / "bills.json";

enum class Start { First, Later };

// What a case leaves on disk before the run, inside its folder (the data folder is "data").
using Arrange = std::function<void(const fs::path& folder)>;

struct HostileCase {
    std::string name;
    Start start;
    // A service fault rule "PATH=KIND[:ARG]", or "PATH=" with `body` for a crafted answer.
    std::string rule;
    std::string body;
    // The stored file must stay byte for byte (a later start whose answer is refused).
    bool storeKept = false;
    // A part of a log line that shows the answer was seen and refused.
    std::string logPart = {};
    Arrange arrange = {};
    // Script lines before the wait for the home screen (whose notes show their release dates).
    std::string steps = {};
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

std::string ReadOrEmpty(const fs::path& file) {
    return platform::FileExists(file) ? platform::ReadTextFile(file) : std::string();
}

// The log's error lines, to show what a run reported without its whole log.
std::string ErrorLines(const std::string& log) {
    std::string errors;
    for (std::size_t at = 0; at < log.size();) {
        const std::size_t end = std::min(log.find('\n', at), log.size());
        if (log.compare(at, 7, "error: ") == 0) {
            errors += log.substr(at, std::min<std::size_t>(end - at, 300)) + "\n";
        }
        at = end + 1;
    }
    return errors;
}

// A bill object as the service sends them, newer than anything stored.
std::string BillJson(int id, const std::string& extra = "") {
    return R"({"idBill":)" + std::to_string(id) +
           R"(,"nameBill":"Billete de 2000 pesos","denomination":2000,"releaseDate":"2026-01-01",)"
           R"("family":"G","urlImgFront":"20G_Anverso.jpg","urlImgBack":"20G_Reverso.jpg",)"
           R"("urlImgUv":"20G_Reverso_UV.jpg","width":780,"height":423,"isActive":true,)"
           R"("isLocal":true,"updateDate":"1800000000000")" +
           extra + "}";
}

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// More than the client takes (64 MiB), as one long blank run before a short answer.
std::string Huge(const std::string& tail) {
    return std::string((std::size_t{64} << 20) + 1024, ' ') + tail;
}

// The service's catalogue: the shipped bills and a newer one, so that a later start asks for
// the changes.
std::string ServiceCatalogue() {
    Save save = ReadSave(platform::ReadTextFile(shippedFile));
    Save extra = ReadBillArray("[" + BillJson(9) + "]");
    save.bills.push_back(extra.bills.front());
    return WriteSave(save);
}

struct ProgramRun {
    int status = -1;
    double seconds = 0;
    std::string out;
};

// Runs the program from `folder` with HOME and XDG_DATA_HOME inside it, so that a write outside
// the data folder shows there.
ProgramRun RunProgram(const fs::path& folder, const std::string& arguments) {
    const std::string home = (folder / "home").string();
    const std::string command = "cd '" + folder.string() + "' && HOME='" + home +
                                "' XDG_DATA_HOME='" + home + "/share' timeout -k 5 60 '" +
                                FAJOVIA_PROGRAM + "' " + arguments + " 2>&1";
    const auto started = std::chrono::steady_clock::now();
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        run.out.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Every path below `folder`, relative, folders with a trailing "/".
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto it = fs::recursive_directory_iterator(folder);
         it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = fs::relative(it->path(), folder).generic_string();
        names.push_back(it->is_directory() && !it->is_symlink() ? name + "/" : name);
        if (it->is_symlink()) {
            it.disable_recursion_pending();
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class HostileServiceTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileServiceTest, ReachesTheHomeScreenWithNotesAndKeepsWhatWasRefused) {
    const HostileCase& c = GetParam();
    testsupport::TempDirectory folder;
    fs::create_directories(folder / "data");
    fs::create_directories(folder / "home");
    fs::create_directories(folder / "outside");

    // A later start finds the shipped catalogue stored, and the terms and version confirmed.
    const std::string storedText = platform::ReadTextFile(shippedFile);
    if (c.start == Start::Later) {
        folder.Write("data/fajovia.json", storedText);
    }
    if (c.arrange) {
        c.arrange(folder.Path());
    }
    const std::vector<std::string> outsideBefore = Listing(folder / "outside");
    const std::string outsideTarget = ReadOrEmpty(folder / "outside" / "target.json");

    // The service, told how to misbehave.
    testsupport::TempDirectory serviceFolder;
    ServiceProcess::Options options;
    options.catalogue = serviceFolder.Write("catalogue.json", ServiceCatalogue());
    options.maxRunTime = std::chrono::seconds(90);
    if (!c.rule.empty()) {
        std::string rule = c.rule;
        if (rule.ends_with("=")) {
            rule += "body:" + serviceFolder.Write("body", c.body).string();
        }
        options.extraArguments = {"--fault", rule};
    }
    ServiceProcess service(options);

    folder.Write("start.script",
                 std::string("set-pref AcceptContract 1\nset-pref TutorialSeen 1\n") +
                     (c.start == Start::Later ? "set-pref actualizado 1\n" : "") + c.steps +
                     "wait-scene " + std::to_string(static_cast<int>(startUpBound)) +
                     " MainUI\nwait-text 2 \" 20\"\n");
    const ProgramRun run =
        RunProgram(folder.Path(), "--headless --script start.script --data-dir data --host " +
                                      service.BaseUrl() + " --ca-file '" +
                                      (ServiceProcess::TestCertDir() / "ca.crt").string() + "'");
    std::cout << "hostile case " << c.name << ": home screen with notes after " << run.seconds
              << " s, exit status " << run.status << "\n";

    const std::string shown = run.out.substr(0, 2000);
    EXPECT_EQ(run.status, 0) << shown;
    EXPECT_LT(run.seconds, startUpBound + 3.0) << shown;
    EXPECT_NE(run.out.find("scene: MainUI"), std::string::npos) << shown;
    if (c.storeKept) {
        EXPECT_TRUE(ReadOrEmpty(folder / "data" / "fajovia.json") == storedText)
            << "the stored file changed";
    }
    // The log moves down into older files when it reaches its size cap.
    const std::string log = ReadOrEmpty(folder / "data" / "fajovia.log.2") +
                            ReadOrEmpty(folder / "data" / "fajovia.log.1") +
                            ReadOrEmpty(folder / "data" / "fajovia.log");
    if (!c.logPart.empty()) {
        EXPECT_NE(log.find(c.logPart), std::string::npos) << ErrorLines(log);
    }
    // Nothing written outside the data folder: the run's folder holds only what the test put
    // there, the home folder stays empty, and what lies outside is as it was.
    EXPECT_TRUE(fs::is_empty(folder / "home"));
    EXPECT_EQ(Listing(folder / "outside"), outsideBefore);
    EXPECT_TRUE(ReadOrEmpty(folder / "outside" / "target.json") == outsideTarget);
    for (const std::string& entry : Listing(folder.Path())) {
        EXPECT_TRUE(entry.starts_with("data") || entry == "home/" || entry.starts_with("outside") ||
                    entry == "start.script")
            << entry;
    }
    // A save never leaves its temporary file behind.
    for (const std::string& entry : Listing(folder / "data")) {
        EXPECT_EQ(entry.find(".tmp."), std::string::npos) << entry;
    }
}

// A service that answers the new-data question only after the start-up screen has gone on
// (it leaves once every picture has reported, about 1.5 s after launch): the update it leads to
// is still fetched and stored while the home screen shows.
TEST(SlowServiceTest, AnUpdateAnsweredAfterTheStartUpScreenIsStillStored) {
    testsupport::TempDirectory folder;
    fs::create_directories(folder / "data");
    fs::create_directories(folder / "home");
    folder.Write("data/fajovia.json", platform::ReadTextFile(shippedFile));
    testsupport::TempDirectory serviceFolder;
    ServiceProcess::Options options;
    options.catalogue = serviceFolder.Write("catalogue.json", ServiceCatalogue());
    options.maxRunTime = std::chrono::seconds(60);
    options.extraArguments = {"--fault", "areNewData=delay:2500"};
    ServiceProcess service(options);

    folder.Write("start.script", "set-pref AcceptContract 1\nset-pref TutorialSeen 1\n"
                                 "set-pref actualizado 1\nwait-scene 15 MainUI\n"
                                 "wait-text 2 \" 20\"\nwait 5\n");
    const ProgramRun run =
        RunProgram(folder.Path(), "--headless --script start.script --data-dir data --host " +
                                      service.BaseUrl() + " --ca-file '" +
                                      (ServiceProcess::TestCertDir() / "ca.crt").string() + "'");
    ASSERT_EQ(run.status, 0) << run.out.substr(0, 2000);
    const std::string log = ReadOrEmpty(folder / "data" / "fajovia.log");
    // The screen was left before the answer came.
    const std::size_t left = log.find("the start-up screen was left; its catalogue work goes on");
    const std::size_t answered = log.find("fue online true");
    ASSERT_NE(answered, std::string::npos) << ErrorLines(log);
    ASSERT_NE(left, std::string::npos);
    EXPECT_LT(left, answered);
    EXPECT_NE(ReadOrEmpty(folder / "data" / "fajovia.json").find("\"idBill\":9,"),
              std::string::npos)
        << "the update was not stored";
    EXPECT_NE(log.find("the catalogue work of the start-up screen has ended"), std::string::npos);
}

// --- The table ---------------------------------------------------------------------------------

const std::vector<std::string> faultKinds = {"status:500", "status:404", "delay:2500",
                                             "malformed",  "close",      "hang"};

// Every fault kind on every path, each from the start that asks that path.
std::vector<HostileCase> FaultCases() {
    struct PathStart {
        const char* path;
        // Short, as in the other tables, so that the test's name stays short.
        const char* name;
        Start start;
        bool storeKept;
    };
    const PathStart paths[] = {
        {"isCompatibleVersion", "version", Start::Later, false},
        {"areNewData", "newData", Start::Later, true},
        {"getActiveBills", "catalogue", Start::First, false},
        {"getBillsByUpdateDateGreaterThanEqual", "changes", Start::Later, true}};
    std::vector<HostileCase> cases;
    for (const PathStart& p : paths) {
        for (const std::string& kind : faultKinds) {
            std::string name = std::string(p.name) + "_" + kind;
            std::replace(name.begin(), name.end(), ':', '_');
            // A delayed answer is still a good one: the changes it brings are stored.
            const bool kept = p.storeKept && kind != "delay:2500";
            cases.push_back(
                {name, p.start, std::string(p.path) + "=" + kind, "", kept, "", {}, ""});
        }
    }
    // Every path at once.
    for (const std::string& kind : {std::string("status:500"), std::string("hang")}) {
        for (Start start : {Start::First, Start::Later}) {
            std::string name = "everyPath_" + kind + (start == Start::First ? "_first" : "_later");
            std::replace(name.begin(), name.end(), ':', '_');
            cases.push_back({name, start, "*=" + kind, "", start == Start::Later, "", {}, ""});
        }
    }
    return cases;
}

std::vector<HostileCase> CraftedCases() {
    const char* unreadable = "answered what cannot be read";
    std::vector<HostileCase> cases;
    // The true/false questions.
    const std::pair<const char*, std::string> flags[] = {
        {"True", "True"},           {"spacedFalse", " false "}, {"yes", "yes"},
        {"emptyList", "[]"},        {"null", "null"},           {"huge", Huge("true")},
        {"nested", Nested(100000)}, {"badUtf8", "tru\xff"},     {"empty", ""}};
    for (const auto& [name, body] : flags) {
        const bool readable = std::string(name) == "True" || std::string(name) == "spacedFalse";
        const bool huge = std::string(name) == "huge";
        // An unsupported version waits on its dialog until the user goes on.
        const std::string steps = std::string(name) == "spacedFalse"
                                      ? "wait-text 10 Continuar\ntap-text Continuar\n"
                                      : "";
        cases.push_back({std::string("version_") + name,
                         Start::Later,
                         "isCompatibleVersion=",
                         body,
                         false,
                         readable || huge ? "" : unreadable,
                         {},
                         steps});
        cases.push_back({std::string("newData_") + name,
                         Start::Later,
                         "areNewData=",
                         body,
                         !readable || std::string(name) == "spacedFalse",
                         "",
                         {}});
    }
    // The catalogue answers.
    const std::pair<const char*, std::string> lists[] = {
        {"True", "True"},
        {"emptyList", "[]"},
        {"null", "null"},
        {"object", "{\"bills\":[" + BillJson(9) + "]}"},
        {"huge", Huge("[" + BillJson(9) + "]")},
        {"nested", Nested(100000)},
        {"nestedInABill", "[" + BillJson(9, ",\"elements\":" + Nested(50000)) + "]"},
        {"badUtf8", "[" + BillJson(9, ",\"infoUV\":\"\xc3\x28\xff\"") + "]"},
        {"duplicateBills", "[" + BillJson(9) + "," + BillJson(9) + "]"},
        {"duplicateElements", "[" +
                                  BillJson(9, R"(,"elements":[{"idElement":1,"isActive":true},)"
                                              R"({"idElement":1,"isActive":true}])") +
                                  "]"},
        {"hugeWidth", "[" + BillJson(9, ",\"width\":100000") + "]"},
        {"intLimitHeight", "[" + BillJson(9, ",\"height\":-2147483648") + "]"},
        {"idBeyondInt", "[" + BillJson(9, ",\"denomination\":2147483648") + "]"},
        {"floatOverflow",
         "[" + BillJson(9, R"(,"elements":[{"idElement":1,"coordX":1e39}])") + "]"},
        {"negativeMarker",
         "[" + BillJson(9, R"(,"elements":[{"idElement":1,"isActive":true,"coordY":-5}])") + "]"},
    };
    for (const auto& [name, body] : lists) {
        const bool huge = std::string(name) == "huge";
        const bool empty = std::string(name) == "emptyList";
        cases.push_back({std::string("catalogue_") + name,
                         Start::First,
                         "getActiveBills=",
                         body,
                         false,
                         huge || empty ? "" : unreadable,
                         {}});
        cases.push_back({std::string("changes_") + name,
                         Start::Later,
                         "getBillsByUpdateDateGreaterThanEqual=",
                         body,
                         !empty,
                         huge || empty ? "" : unreadable,
                         {}});
    }
    // Picture names that would lead out of the picture and content folders: read and stored,
    // but never followed.
    const std::string traversal =
        "[" +
        BillJson(9, R"(,"urlImgFront":"../../../../outside/front.jpg","urlImgBack":"/etc/passwd",)"
                    R"("isLocal":false,"elements":[{"idElement":1,"isActive":true,"isGif":true,)"
                    R"("urlMultimedia":"../../outside/x.gif"},{"idElement":2,"isActive":true,)"
                    R"("urlMultimedia":"../../../outside/y.png","textureName":"../../z"}])") +
        "]";
    cases.push_back({"catalogue_traversalNames",
                     Start::First,
                     "getActiveBills=",
                     traversal,
                     false,
                     "",
                     {},
                     ""});
    cases.push_back({"changes_traversalNames",
                     Start::Later,
                     "getBillsByUpdateDateGreaterThanEqual=",
                     traversal,
                     false,
                     "",
                     {}});
    return cases;
}

std::vector<HostileCase> StorageCases() {
    const auto none = std::string();
    return {
        {"preferencesAFolder", Start::First, none, none, false, "preferences not stored",
         [](const fs::path& f) { fs::create_directories(f / "data" / "preferences.json"); }},
        {"storeAFolder", Start::First, none, none, false, "for this session only",
         [](const fs::path& f) { fs::create_directories(f / "data" / "fajovia.json" / "x"); }},
        {"storeALinkOutside", Start::Later, none, none, false, "",
         [](const fs::path& f) {
             fs::remove(f / "data" / "fajovia.json");
             fs::copy_file(shippedFile, f / "outside" / "target.json");
             fs::create_symlink(f / "outside" / "target.json", f / "data" / "fajovia.json");
         }},
        {"staleTemporaryFiles", Start::Later, none, none, false, "stale temporary file",
         [](const fs::path& f) {
             platform::WriteFileDurably(f / "data" / "fajovia.json.tmp.999999999.3",
                                        std::string(1 << 20, '{'));
         }},
        {"storeWithDuplicateIds", Start::Later, none, none, false, "fajovia.json.broken",
         [](const fs::path& f) {
             platform::WriteFileDurably(f / "data" / "fajovia.json",
                                        R"({"update_date":"1768435200000","bills":[)" +
                                            BillJson(1) + "," + BillJson(1) + "]}");
         }},
        {"storeWithoutDate", Start::Later, none, none, false, "fajovia.json.broken",
         [](const fs::path& f) {
             platform::WriteFileDurably(f / "data" / "fajovia.json",
                                        R"({"update_date":"","bills":[)" + BillJson(1) + "]}");
         }},
        {"storeWithHugeWidth", Start::Later, none, none, false, "fajovia.json.broken",
         [](const fs::path& f) {
             platform::WriteFileDurably(f / "data" / "fajovia.json",
                                        R"({"update_date":"1768435200000","bills":[)" +
                                            BillJson(1, ",\"width\":100000") + "]}");
         }},
    };
}

std::string CaseName(const testing::TestParamInfo<HostileCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Faults, HostileServiceTest, testing::ValuesIn(FaultCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Crafted, HostileServiceTest, testing::ValuesIn(CraftedCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Storage, HostileServiceTest, testing::ValuesIn(StorageCases()), CaseName);

} // namespace
