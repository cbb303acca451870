// Real drawings that other programs wrote, read where they lie beside the repository. Each test skips without them.

#include "tests/support/decoded_document.h"
#include "tests/support/host_block.h"
#include "tests/support/scratch_folder.h"
#include "zkxfiles/zkxfiles.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace zkx::test {
namespace {

namespace fs = std::filesystem;

const fs::path kDrawings = fs::path(ZKX_CORPUS) / "dxf";

/// Another program's reader, run as a black box.
const char* const kPython = "/usr/bin/python3";

// Gives an empty list when the folder is missing, which the caller takes as the sign to skip. The
// extension is compared as it is spelled, so a file that ends in ".DXF" is passed over.
std::vector<fs::path> corpusDrawings()
{
    std::vector<fs::path> drawings;
    if (fs::is_directory(kDrawings)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(kDrawings)) {
            if (entry.path().extension() == ".dxf")
                drawings.push_back(entry.path());
        }
    }
    // A directory is iterated in no specified order; sorting makes each run go through the
    // drawings alike.
    std::ranges::sort(drawings);
    return drawings;
}

using test::Block;

/// The drawing as the host's document, by default opened as `zkx convert` opens it.
Block open(const fs::path& drawing, std::uint16_t flags = ZKX_OPEN_KEEP_TEXT_ESCAPES)
{
    return Block(zkfopen(drawing.string().c_str(), 0, flags, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// The span points into the block, so the block has to outlive it.
std::span<const std::uint8_t> bytesOf(const Block& block)
{
    return test::blockBytes(block.get());
}

/// What each command prints, or nothing for one that can't be run. The commands run side by side.
std::vector<std::optional<std::string>> outputsOf(std::span<const std::string> commands)
{
    using Pipe = std::unique_ptr<FILE, int (*)(FILE*)>;
    // Every command is started before the first pipe is read, which is what lets them run at the
    // same time. Closing a pipe with pclose also waits for its command, and a unique_ptr that
    // holds null doesn't call its deleter.
    std::vector<Pipe> pipes;
    for (const std::string& command : commands)
        pipes.emplace_back(popen(command.c_str(), "r"), pclose);

    std::vector<std::optional<std::string>> outputs;
    for (const Pipe& pipe : pipes) {
        // An entry is added even for a pipe that didn't open, so that outputs[i] belongs to
        // commands[i].
        std::optional<std::string>& output = outputs.emplace_back();
        if (!pipe)
            continue;
        // From here on the entry holds a string, so a command that prints nothing gives "" and
        // stays distinct from one that couldn't be started.
        output.emplace();
        char buffer[4096];
        // Each pipe is read to its end before the next. A later command that fills its pipe
        // meanwhile just waits for its turn.
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
            output->append(buffer, read);
    }
    return outputs;
}

std::optional<std::string> outputOf(const std::string& command)
{
    return outputsOf({&command, 1}).at(0);
}

TEST(Corpus, EveryDrawingOpensAndItsDocumentIsDecodedToTheLastByte)
{
    const std::vector<fs::path> drawings = corpusDrawings();
    if (drawings.empty())
        GTEST_SKIP() << "no real drawings beside the repository";
    for (const fs::path& drawing : drawings) {
        // Without flags, names are recovered and texts decoded too.
        for (const int flags : {0, int{ZKX_OPEN_KEEP_TEXT_ESCAPES}}) {
            SCOPED_TRACE(drawing.filename().string() + " with flags " + std::to_string(flags));
            const Block document = open(drawing, static_cast<std::uint16_t>(flags));
            ASSERT_TRUE(document) << zkxGetLastErrorText();
            // An exception from the decoder, or from at() on an empty list, is recorded for this
            // drawing and the loop goes on, while a drawing that doesn't open ends the whole test.
            try {
                const DecodedDocument decoded(bytesOf(document));
                EXPECT_EQ(decoded.layouts.at(0).name, "Model");
                EXPECT_TRUE(decoded.entities.contains("Model"));
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
}

/// Reads each file as strictly as an independent reader can, and prints a line for each fault that it finds or mends.
constexpr std::string_view kAudit = R"(
import logging, sys
import ezdxf
from ezdxf import recover
from ezdxf.audit import AuditError
logging.getLogger("ezdxf").setLevel(logging.CRITICAL)
for path in sys.argv[1:]:
    try:
        drawing, auditor = recover.readfile(path)
        audit = drawing.audit()
        errors = [*auditor.errors, *auditor.fixes, *audit.errors, *audit.fixes]
    except Exception as error:
        print(path, type(error).__name__, error)
        continue
    for error in errors:
        if error.code != AuditError.DECODING_ERROR:  # stray bytes of the input are rightly passed on
            print(path, error.message)
)";

// Saves every drawing in every version, then opens and decodes the result with this library, and
// last hands the files from R12 on to the independent reader, all in one go at the end.
TEST(Corpus, EachVersionIsWrittenAndFromR12OnPassesAnIndependentAudit)
{
    const char* const names[] = {"r12-freecad.dxf", "r14-small.dxf", "r2000-entities.dxf", "r2004-text-alignments.dxf"};
    if (!fs::exists(kDrawings / names[0]))
        GTEST_SKIP() << "no real drawings beside the repository";
    // Error output is joined in, so a failed import prints something and the test skips. A command
    // that couldn't be started gives no string at all, which differs from "" too.
    if (outputOf(std::string(kPython) + " -c 'import ezdxf' 2>&1") != "")
        GTEST_SKIP() << "no independent DXF reader";

    const std::int16_t versions[] = {ZKX_VERSION_R2_5,      ZKX_VERSION_R2_6, ZKX_VERSION_R9,       ZKX_VERSION_R10,
                                     ZKX_VERSION_R12,       ZKX_VERSION_R13,  ZKX_VERSION_R14_BETA, ZKX_VERSION_R14,
                                     ZKX_VERSION_2000_BETA, ZKX_VERSION_2000, ZKX_VERSION_2004};
    const ScratchFolder folder;
    constexpr std::size_t kAudits = 3;
    // Each audit command starts as the interpreter and the script, and the loop below appends file
    // paths to it.
    std::vector<std::string> audits(kAudits, std::string(kPython) + " " + folder.write("audit.py", kAudit));
    std::size_t written = 0;
    for (const char* name : names) {
        const Block document = open(kDrawings / name);
        ASSERT_TRUE(document) << name << ": " << zkxGetLastErrorText();
        for (const std::int16_t version : versions) {
            SCOPED_TRACE(std::string(name) + " as version " + std::to_string(version));
            // The version and the drawing's name together keep the files apart, as all of them
            // have to last until the audits run.
            const std::string out = folder.path(std::to_string(version) + "-" + name);
            ASSERT_EQ(SaveFromHandle(out.c_str(), ZKX_SAVE_DXF, version, 0, nullptr, document.get(), nullptr, 0,
                                     nullptr, nullptr),
                      1)
                << zkxGetLastErrorText();
            const Block reopened = open(out);
            ASSERT_TRUE(reopened) << zkxGetLastErrorText();
            EXPECT_NO_THROW(DecodedDocument{bytesOf(reopened)});
            // Deals the files out in turn: file 0 goes to the first audit, 1 to the second, 2 to
            // the third, and 3 to the first again.
            if (version >= ZKX_VERSION_R12)
                audits[written++ % kAudits] += " " + out;
        }
    }
    // With error output joined in, a script that breaks down counts as a fault as well.
    for (std::string& audit : audits)
        audit += " 2>&1";
    // Fails for a printed fault and also for an audit that couldn't be started, since an empty
    // optional isn't equal to "".
    for (const std::optional<std::string>& faults : outputsOf(audits))
        EXPECT_EQ(faults, "");
}

} // namespace
} // namespace zkx::test
