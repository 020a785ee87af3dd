#include "TallyCommands.h"

#include "LZRW1.h"
#include "TallyFile.h"
#include "TallyShow.h"

#include <exception>
#include <functional>
#include <span>
#include <stdexcept>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

using Arguments = std::span<const std::string>;

struct Command {
    const char *name;
    const char *usage;    // the words after the name
    std::size_t minArgs;  // after the name
    std::size_t maxArgs;
    std::function<int(Arguments, std::ostream &)> run;
};

Tlzrw1 fastCodec(const std::string &input, const std::string &output)
{
    Tlzrw1 codec;
    codec.CompressMode = TCompressMode::Fast;
    codec.InputFile = input;
    codec.OutputFile = output;
    return codec;
}

int pack(Arguments args, std::ostream &)
{
    fastCodec(args[0], args[1]).Compress();
    return 0;
}

int unpack(Arguments args, std::ostream &)
{
    fastCodec(args[0], args[1]).Decompress();
    return 0;
}

int show(Arguments args, std::ostream &out)
{
    const bool json = args.size() == 2;
    if (json && args[1] != "--json")
        throw std::invalid_argument("show: unknown option " + args[1]);
    const TallyBook book = readTally(args[0]);
    if (json)
        printTallyJson(book, out);
    else
        printTally(book, out);
    return 0;
}

// New subcommands go here; usage text and argument checks follow from the entry.
const std::vector<Command> &commands()
{
    static const std::vector<Command> table = {
        {"pack", "INPUT OUTPUT", 2, 2, pack},
        {"unpack", "INPUT OUTPUT", 2, 2, unpack},
        {"show", "FILE [--json]", 1, 2, show},
    };
    return table;
}

void printUsage(std::ostream &err)
{
    err << "usage:\n";
    for (const Command &command : commands())
        err << "  quarnelsolo-tally " << command.name << ' ' << command.usage << '\n';
}

} // namespace

int runTallyCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    if (args.empty()) {
        printUsage(err);
        return ExitUsage;
    }
    for (const Command &command : commands()) {
        if (args[0] != command.name)
            continue;
        const Arguments rest = Arguments(args).subspan(1);
        if (rest.size() < command.minArgs || rest.size() > command.maxArgs) {
            printUsage(err);
            return ExitUsage;
        }
        try {
            return command.run(rest, out);
        } catch (const std::exception &error) {
            err << error.what() << '\n';
            return ExitFailure;
        }
    }
    printUsage(err);
    return ExitUsage;
}
