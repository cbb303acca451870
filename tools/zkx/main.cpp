// zkx: a small host of the library, for the command line. This file knows the syntax; commands.h does the work.

#include "platform/ascii.h"
#include "tools/zkx/commands.h"
#include "tools/zkx/terminal.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <initializer_list>

namespace zkx::cli {
namespace {

// The codes that the footer of the help text promises. The parser's own, more detailed error codes
// are folded into kWrongUsage by run.
enum ExitCode { kSuccess = 0, kFailure = 1, kWrongUsage = 2 };

// The names that --version of convert accepts, in upper or lower case. Its help text lists them
// again, so a new row has to be added there too.
constexpr std::pair<std::string_view, ZkxVersion> kVersions[] = {
    {"r2.5", ZKX_VERSION_R2_5}, {"r2.6", ZKX_VERSION_R2_6}, {"r9", ZKX_VERSION_R9},
    {"r10", ZKX_VERSION_R10},   {"r12", ZKX_VERSION_R12},   {"r13", ZKX_VERSION_R13},
    {"r14", ZKX_VERSION_R14},   {"2000", ZKX_VERSION_2000}, {"2004", ZKX_VERSION_2004},
};

// One object serves all the subcommands. The options write into its members and the callbacks read
// them, both by reference, so it has to outlive the parsing. Members that no option sets keep the
// defaults of SaveOptions and PlotOptions.
struct Arguments {
    DrawingSource source;
    std::string output;
    SaveOptions save;
    PlotOptions plot;
};

ZkxVersion parseVersion(const std::string& text)
{
    for (const auto& [name, version] : kVersions) {
        if (equalsIgnoreCase(name, text))
            return version;
    }
    // A ValidationError is one of the parser's errors, so it ends in the exit code for wrong
    // usage, not in that for failure.
    throw CLI::ValidationError("--version", text + " is none of the versions that can be written");
}

/// 0 unless all of `text` is a number.
std::int32_t parseLength(std::string_view text)
{
    std::int32_t length = 0;
    // The number must reach the end of the text: "800px" stops at the p and gives 0. A number too
    // large for 32 bits is read to its end but leaves the length untouched, so it gives 0 as well.
    // A minus sign is accepted here and refused by parseSize.
    return std::from_chars(text.data(), text.data() + text.size(), length).ptr == text.data() + text.size() ? length
                                                                                                            : 0;
}

ZkxRect parseSize(std::string_view text)
{
    const std::size_t times = text.find_first_of("xX");
    // In "800x600" the x is at 3, which gives 800 and 600. Without an x, the position plus one
    // wraps to 0, so substr still gets a valid start, and the next check refuses the text. In
    // "800x600x2" the height is "600x2", which counts as 0.
    const ZkxRect area{.right = parseLength(text.substr(0, times)), .bottom = parseLength(text.substr(times + 1))};
    if (times == std::string_view::npos || area.right <= 0 || area.bottom <= 0)
        throw CLI::ValidationError("--size", "give a width and a height, as in 800x600");
    return area;
}

// Reports an option that was given but has no meaning for this kind of output, instead of ignoring
// it. The names must be options that the command has, as count throws for an unknown one.
void refuseOptions(const CLI::App& command, std::initializer_list<const char*> options, const std::string& output)
{
    for (const char* option : options) {
        if (command.count(option) != 0)
            throw CLI::ValidationError(option, "doesn't apply to " + output);
    }
}

// The ending of the output name, in upper or lower case, decides between saving and plotting. In
// each branch the options that don't fit are refused before any work starts, so a wrong call
// leaves the output alone.
void convert(const CLI::App& command, Arguments& arguments)
{
    const std::string& output = arguments.output;
    if (endsWithIgnoreCase(output, ".dwg")) {
        refuseOptions(command, {"--binary", "--dwf-kind", "--size"}, output);
        saveDrawing(arguments.source, output, arguments.save);
    } else if (endsWithIgnoreCase(output, ".dxf")) {
        refuseOptions(command, {"--dwf-kind", "--size"}, output);
        // The flag is bound to no variable, so its count tells whether it was given. A .dwg output
        // needs no such step, because ZKX_SAVE_DWG is the default type.
        arguments.save.type = command.count("--binary") != 0 ? ZKX_SAVE_BINARY_DXF : ZKX_SAVE_DXF;
        saveDrawing(arguments.source, output, arguments.save);
    } else if (endsWithIgnoreCase(output, ".svg")) {
        refuseOptions(command, {"--version", "--binary", "--preview", "--dwf-kind"}, output);
        plotDrawing(arguments.source, output, arguments.plot);
    } else if (endsWithIgnoreCase(output, ".dwf")) {
        refuseOptions(command, {"--version", "--binary", "--preview"}, output);
        // SVG is the default format of PlotOptions, so only DWF has to be set.
        arguments.plot.format = ZKX_EXPORT_DWF;
        plotDrawing(arguments.source, output, arguments.plot);
    } else {
        throw CLI::ValidationError(output, "the name must end in .dwg, .dxf, .svg or .dwf");
    }
}

// The input options shared by the commands that take a whole DrawingSource. They keep references
// to the members of source, which must still exist when the command line is parsed.
void addSource(CLI::App& command, DrawingSource& source)
{
    command.add_option("IN", source.path, "A DWG or DXF drawing")->required();
    command.add_flag("--recover", source.recover, "Audit and repair even a drawing that reads without error");
    command.add_option("--log", source.logPath, "Write what a recovery finds to this file")->type_name("FILE");
}

void addInfo(CLI::App& app, Arguments& arguments)
{
    CLI::App& command = *app.add_subcommand("info", "Tell what a drawing holds");
    addSource(command, arguments.source);
    // The callback runs during app.parse, after this function has returned. What it captures by
    // reference is the caller's object, not something local to this function.
    command.callback([&] { printInfo(arguments.source); });
}

void addConvert(CLI::App& app, Arguments& arguments)
{
    CLI::App& command = *app.add_subcommand("convert", "Save a drawing as DWG or DXF, or plot it as SVG or DWF");
    addSource(command, arguments.source);
    command.add_option("OUT", arguments.output, "Its ending names the format: .dwg, .dxf, .svg or .dwf")->required();
    command
        .add_option_function<std::string>(
            "--version", [&](const std::string& text) { arguments.save.version = parseVersion(text); },
            "DWG, DXF: r2.5, r2.6, r9, r10, r12, r13, r14, 2000 (default) or 2004")
        ->type_name("V");
    command.add_flag("--binary")->description("DXF: write the binary form");
    command.add_option("--preview", arguments.save.previewPath, "DWG, DXF: store this picture as the preview")
        ->type_name("BMP");
    // The unary plus makes plain integers of the two constants, and the range includes both ends.
    // The empty description keeps the range out of the help, where the type name 1-8 already shows
    // it.
    command
        .add_option(
            "--dwf-kind", arguments.plot.dwfKind,
            "DWF: version 6 as 1 binary (default), 2 text; 5.5 as 3 compressed, 4 binary, 5 text; 4.2 as 6, 7, 8")
        ->check(CLI::Range(+ZKX_DWF_6_BINARY, +ZKX_DWF_42_TEXT).description(""))
        ->type_name("1-8");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { arguments.plot.area = parseSize(text); },
            "SVG, DWF: the size of the picture (default 1600x1200)")
        ->type_name("WxH");
    // The subcommand belongs to app, so the reference that the callback keeps stays valid while
    // app parses.
    command.callback([&] { convert(command, arguments); });
}

void addDxf(CLI::App& app, Arguments& arguments)
{
    CLI::App& command = *app.add_subcommand("dxf", "Write the whole of a drawing as DXF 2000, leaving nothing out");
    addSource(command, arguments.source);
    // This has to follow addSource, since get_option throws for an option that doesn't exist yet.
    // It changes only the help text.
    command.get_option("--recover")->description("Recover a damaged drawing, as this command does in any case");
    command.add_option("OUT", arguments.output, "The DXF file")->required();
    command.callback([&] { writeDxf(arguments.source, arguments.output); });
}

void addPreview(CLI::App& app, Arguments& arguments)
{
    CLI::App& command = *app.add_subcommand("preview", "Extract the preview picture that a drawing stores");
    // IN is added directly and not through addSource, because writePreview takes just a path;
    // --recover and --log are wrong usage here.
    command.add_option("IN", arguments.source.path, "A DWG or DXF drawing")->required();
    command.add_option("OUT", arguments.output, "The BMP file")->required();
    command.callback([&] { writePreview(arguments.source.path, arguments.output); });
}

void addSolid(CLI::App& app, Arguments& arguments)
{
    CLI::App& command = *app.add_subcommand("solid", "Mesh an ACIS solid as Wavefront OBJ");
    // The path of the source serves for the solid's file too, although that is no drawing.
    command.add_option("IN", arguments.source.path, "A SAT or SAB file")->required();
    command.add_option("OUT", arguments.output, "The OBJ file")->required();
    command.callback([&] { writeSolid(arguments.source.path, arguments.output); });
}

ExitCode run(int argc, char** argv)
{
    CLI::App app("Converts DWG and DXF drawings, plots them, and meshes ACIS solids.", "zkx");
    app.footer(
        "'zkx SUBCOMMAND --help' tells more. Exits with 0 on success; with 1 on failure, leaving OUT as it was;\n"
        "with 2 for wrong usage.");
    // This --version stands before any subcommand and prints the release; the one after convert
    // chooses the version of the drawing to write.
    app.set_version_flag("--version", "zkx " ZKX_RELEASE);
    app.require_subcommand(1);
    app.allow_windows_style_options(false); // so that a path that begins with a slash stays a path on Windows too
    Arguments arguments;
    addInfo(app, arguments);
    addConvert(app, arguments);
    addDxf(app, arguments);
    addPreview(app, arguments);
    addSolid(app, arguments);

    try {
        // The commands run inside parse, through their callbacks, so the terminal object has to
        // exist before it and lasts until the command has ended.
        const Terminal terminal;
        app.parse(argc, argv);
        return kSuccess;
    } catch (const CLI::ParseError& error) {
        // Requests for help or the version also arrive as parse errors, with code 0. The exit call
        // prints the text or the message and returns that code, so "zkx --help" succeeds and an
        // unknown option gives 2. Other exceptions pass on to main.
        return app.exit(error) == 0 ? kSuccess : kWrongUsage;
    }
}

} // namespace
} // namespace zkx::cli

int main(int argc, char** argv)
{
#ifndef _WIN32
    // The terminal's characters, in which a password is typed and file names are given: the library takes them so.
    std::setlocale(LC_CTYPE, "");
#endif
#ifdef SIGXFSZ
    // Past the limit on a file's size, a write then fails like any other, and its temporary file is removed.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    try {
        return zkx::cli::run(argc, argv);
    } catch (const std::exception& error) {
        // Errors of the command line have been dealt with in run, so what arrives here is the
        // failure of a command or of the setup.
        std::fprintf(stderr, "zkx: %s\n", error.what());
        return zkx::cli::kFailure;
    }
}
