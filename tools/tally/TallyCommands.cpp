#include "TallyCommands.h"

#include "LZRW1.h"
#include "TallyFile.h"
#include "TallyShow.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

using Arguments = std::span<const std::string>;

// Arguments that fit no form of the command: the usage is shown.
struct UsageError {};

struct Command {
    const char *name;
    const char *usage;   // the words after the name
    std::size_t minArgs; // after the name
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

// Options may stand before or after the file.
int show(Arguments args, std::ostream &out)
{
    bool json = false;
    std::vector<std::string> files;
    for (const std::string &arg : args) {
        if (arg == "--json")
            json = true;
        else if (arg.size() > 1 && arg.front() == '-')
            throw std::invalid_argument("show: unknown option " + arg);
        else
            files.push_back(arg);
    }
    if (files.size() != 1)
        throw UsageError();
    const TallyBook book = readTally(files.front());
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
    err << "  quarnelsolo-tally --help\n";
}

bool asksForHelp(const std::vector<std::string> &args)
{
    return std::find_if(args.begin(), args.end(), [](const std::string &arg) { return arg == "--help" || arg == "-h"; })
           != args.end();
}

} // namespace

int runTallyCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    if (asksForHelp(args)) {
        out << "quarnelsolo-tally: packs, unpacks and shows Quarnel Solo tally files.\n";
        printUsage(out);
        out << "show prints the statistics and the top ten; --json prints them as one JSON object.\n";
        return 0;
    }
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
        } catch (const UsageError &) {
            printUsage(err);
            return ExitUsage;
        } catch (const std::exception &error) {
            err << error.what() << '\n';
            return ExitFailure;
        }
    }
    printUsage(err);
    return ExitUsage;
}
