#include "TallyCommands.h"

#include "Decimal.h"
#include "LZRW1.h"
#include "OptionReader.h"
#include "ReleaseIdentity.h"
#include "TallyFile.h"
#include "TallyShow.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

constexpr const char *program = "quarnelsolo-tally";

constexpr std::array<commandline::Option, 2> tallyOptions{{{"--json", false}, {"--max-bytes", true}}};

// The most a container's header can claim (a signed 32-bit length).
constexpr std::int64_t largestClaim = 0x7FFFFFFF;

using Arguments = std::span<const std::string>;

// The options the line gave, for the commands that take them.
struct TallyOptions {
    bool json = false;
    // What unpack writes at most: by default what the game reads of a
    // tally, so that a damaged or hostile header cannot fill the disk.
    std::int64_t maxBytes = MaxTallyTextLength;
};

struct Command {
    const char *name;
    const char *usage; // what follows the name, as the usage shows it
    std::size_t files; // how many file names follow the name
    bool takesJson;
    bool takesMaxBytes;
    std::function<int(Arguments, const TallyOptions &, std::ostream &)> run;
};

Tlzrw1 fastCodec(const std::string &input, const std::string &output)
{
    Tlzrw1 codec;
    codec.CompressMode = TCompressMode::Fast;
    codec.InputFile = input;
    codec.OutputFile = output;
    return codec;
}

int pack(Arguments args, const TallyOptions &, std::ostream &)
{
    fastCodec(args[0], args[1]).Compress();
    return 0;
}

int unpack(Arguments args, const TallyOptions &options, std::ostream &)
{
    Tlzrw1 codec = fastCodec(args[0], args[1]);
    codec.LengthLimit = options.maxBytes;
    try {
        codec.Decompress();
    } catch (const ELzrw1TooLong &tooLong) {
        throw std::runtime_error(std::string(tooLong.what()) + " (--max-bytes " + std::to_string(tooLong.claimed)
                                 + " unpacks it, if it is meant to be that large)");
    }
    return 0;
}

int show(Arguments args, const TallyOptions &options, std::ostream &out)
{
    const TallyBook book = readTally(args.front());
    if (options.json)
        printTallyJson(book, out);
    else
        printTally(book, out);
    return 0;
}

// New subcommands go here; usage text and argument checks follow from the entry.
const std::vector<Command> &commands()
{
    static const std::vector<Command> table = {
        {"pack", "INPUT OUTPUT", 2, false, false, pack},
        {"unpack", "INPUT OUTPUT [--max-bytes N]", 2, false, true, unpack},
        {"show", "FILE [--json]", 1, true, false, show},
    };
    return table;
}

void printUsage(std::ostream &err)
{
    err << "usage:\n";
    for (const Command &command : commands())
        err << "  quarnelsolo-tally " << command.name << ' ' << command.usage << '\n';
    err << "  quarnelsolo-tally --help | --version\n";
}

} // namespace

int runTallyCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    const commandline::Reading reading = commandline::read(args, tallyOptions);
    if (reading.help) {
        out << "quarnelsolo-tally: packs, unpacks and shows Quarnel Solo tally files.\n";
        printUsage(out);
        out << "show prints the statistics and the top ten; --json prints them as one JSON object.\n"
               "unpack writes at most "
            << MaxTallyTextLength
            << " bytes, as the game reads; --max-bytes N (up to 2147483647) raises the bound.\n"
               "Options may come before or after the file; -- ends them.\n";
        return 0;
    }
    if (reading.version) {
        out << commandline::versionLine(program, releaseidentity::version());
        return 0;
    }
    if (!reading.error.empty()) {
        err << commandline::refusal(program, reading.error);
        return commandline::refusedStatus;
    }
    const std::vector<std::string> &words = reading.words;
    const auto command =
        std::ranges::find_if(commands(), [&](const Command &each) { return !words.empty() && words[0] == each.name; });
    if (command == commands().end() || words.size() - 1 != command->files) {
        printUsage(err);
        return ExitUsage;
    }
    TallyOptions options;
    options.json = reading.last("--json") != nullptr;
    if (options.json && !command->takesJson) {
        err << commandline::refusal(program, std::string(command->name) + " takes no --json (see --help)");
        return commandline::refusedStatus;
    }
    if (const commandline::Given *bound = reading.last("--max-bytes")) {
        if (!command->takesMaxBytes) {
            err << commandline::refusal(program, std::string(command->name) + " takes no --max-bytes (see --help)");
            return commandline::refusedStatus;
        }
        const auto bytes = decimal::parse<std::int64_t>(bound->value, decimal::Sign::refused);
        if (!bytes || *bytes < 1 || *bytes > largestClaim) {
            err << commandline::refusal(program, "--max-bytes takes a whole number from 1 to 2147483647");
            return commandline::refusedStatus;
        }
        options.maxBytes = *bytes;
    }
    try {
        return command->run(Arguments(words).subspan(1), options, out);
    } catch (const std::exception &error) {
        err << error.what() << '\n';
        return ExitFailure;
    }
}
