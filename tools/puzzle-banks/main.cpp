// puzzle-banks: builds, checks and shows the game's puzzle banks.
#include "BankBuilder.h"
#include "BankVerifier.h"
#include "PuzzleText.h"
#include "game/logic/ByteWriter.h"
#include "game/logic/MarcherGenerator.h"
#include "platform/random/Random.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using puzzle_banks::BankBuilder;
using puzzle_banks::BankSpec;
using puzzle_banks::BankVerifier;

namespace {

// Runs one of three jobs from the command line: building banks, checking bank files, or printing a
// single generated puzzle. The arguments are first gathered into an Options value, whose mode
// decides which function main calls; that function's return value becomes the exit code. Failures
// travel as exceptions to main, except where a function prints its own message and returns 1.
// Building passes the serialised bytes through the same verifier that --verify uses before they
// reach the disk.
constexpr const char* usage =
    "usage:\n"
    "  puzzle-banks [--out DIR] [--seed N] [--count N] [--jobs N]\n"
    "      builds the game's six puzzle banks into DIR (default assets/puz)\n"
    "  puzzle-banks --verify FILE...\n"
    "      checks banks; exits non-zero at the first bad one\n"
    "  puzzle-banks --example [--seed N] [--marchers N] [--clues N]\n"
    "      makes one puzzle (4 marchers, 4 clues by default) and shows it in words\n";

// The initial values are the defaults shown in the usage text. The seed stays optional because the
// modes replace a missing one differently: building takes the fixed default, the example draws a
// random one.
struct Options {
    std::string mode = "build";
    fs::path out = "assets/puz";
    std::optional<std::uint64_t> seed;
    std::size_t count = 1000;
    // hardware_concurrency may return 0 when the number is unknown, so at least one thread is
    // asked for.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1U);
    std::int32_t marchers = 4;
    std::int32_t clues = 4;
    std::vector<std::string> files;
};

// Accepts the text only if all of it is a number that fits the type. "12x" stops before the end
// and is refused, as are empty text, a leading space or plus sign, an overflowing number, and "-1"
// for an unsigned type.
template <class Number> Number parseNumber(const std::string& text, const std::string& option) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(option + " needs a number, not \"" + text + "\"");
    }
    return value;
}

Options parseOptions(int argc, char** argv) {
    Options options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the current option and moves the loop index past it, so it is
        // not read again as an option. The reference arg still names the option itself, which the
        // error messages depend on.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(arg + " needs a value");
            }
            return args[++i];
        };
        if (arg == "--verify" || arg == "--example") {
            // Dropping the two dashes gives the mode name that main compares with. When several
            // mode options are given, the last one wins.
            options.mode = arg.substr(2);
        } else if (arg == "--out") {
            options.out = value();
        } else if (arg == "--seed") {
            options.seed = parseNumber<std::uint64_t>(value(), arg);
        } else if (arg == "--count") {
            options.count = parseNumber<std::size_t>(value(), arg);
        } else if (arg == "--jobs") {
            // Zero jobs become one.
            options.jobs = std::max(parseNumber<unsigned>(value(), arg), 1U);
        } else if (arg == "--marchers") {
            options.marchers = parseNumber<std::int32_t>(value(), arg);
        } else if (arg == "--clues") {
            options.clues = parseNumber<std::int32_t>(value(), arg);
        } else if (arg == "--help" || arg == "-h") {
            options.mode = "help";
        } else if (options.mode == "verify" && !arg.starts_with("--")) {
            options.files.push_back(arg);
        } else {
            throw std::invalid_argument("unknown argument \"" + arg + "\"");
        }
    }
    return options;
}

std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    // Stream buffer iterators take the bytes raw, without skipping white space as formatted
    // reading would.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Writes next to the target and renames, so a bank is never left half written.
void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const fs::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename. A failed write throws ahead of the
        // rename, so an existing target keeps its old content.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // The flush pushes buffered bytes out while a failure can still be reported; the
        // destructor would swallow it.
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    // The temporary file lies in the target's own folder, so the rename stays within one directory
    // and replaces an existing bank.
    fs::rename(temporary, path);
}

std::string describeReport(const puzzle_banks::BankReport& report) {
    return std::to_string(report.puzzles) + " puzzles, " + std::to_string(report.withInverted) +
           " with an inverted clue, " + std::to_string(report.withFarEnd) +
           " with a far-end clue, " + std::to_string(report.plain) + " with neither";
}

int build(const Options& options) {
    const std::uint64_t seed = options.seed.value_or(BankBuilder::DEFAULT_SEED);
    const BankBuilder builder(seed, options.jobs);
    // Progress goes to stderr, and only if that is a terminal; a redirected log stays free of the
    // carriage returns that redraw the line.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    fs::create_directories(options.out);
    std::cout << "Building the puzzle banks from seed " << seed << " on " << options.jobs
              << " threads into " << options.out.string() << "\n";
    const auto progress = [terminal](const BankSpec& spec, std::size_t done, std::size_t total) {
        if (terminal) {
            std::cerr << "\r  " << spec.fileName() << "  " << done << " / " << total << std::flush;
        }
    };
    for (const BankSpec& spec : BankBuilder::gameBanks(options.count)) {
        const auto started = std::chrono::steady_clock::now();
        const auto puzzles = builder.build(spec, progress);
        game::logic::ByteWriter writer;
        game::logic::GeneratorResults::writePuzzlesToBytes(puzzles, writer);
        // Checking comes before writing: a bank that fails throws here and its file is left
        // untouched, while banks finished earlier in the loop stay written.
        const auto report = BankVerifier::verify(writer.bytes(), spec.marchers, spec.clues);
        writeFile(options.out / spec.fileName(), writer.bytes());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        if (terminal) {
            // Returns to the line start and erases the progress text, so that the result line does
            // not mix with its remains.
            std::cerr << "\r\033[K";
        }
        std::printf("  %s: %zu bytes, %s (%.1f s)\n", spec.fileName().c_str(),
                    writer.bytes().size(), describeReport(report).c_str(), took.count());
    }
    return 0;
}

// Stops at the first file that fails, leaving later ones unchecked. Having no files is a usage
// error and is thrown to main, which answers with code 2 instead of 1.
int verify(const Options& options) {
    if (options.files.empty()) {
        throw std::invalid_argument("--verify needs at least one bank file");
    }
    for (const std::string& file : options.files) {
        const auto counts = BankVerifier::countsFromName(file);
        if (!counts) {
            std::cerr << file << ": not a bank name such as \"puzzles6-5.puz\"\n";
            return 1;
        }
        // Caught here and not in main so that the message carries the file name; a file that
        // cannot be opened is reported the same way.
        try {
            const auto report = BankVerifier::verify(readFile(file), counts->first, counts->second);
            std::cout << file << ": good, " << describeReport(report) << "\n";
        } catch (const std::exception& error) {
            std::cerr << file << ": " << error.what() << "\n";
            return 1;
        }
    }
    return 0;
}

int example(const Options& options) {
    if (options.marchers < 1 || options.marchers > 8 || options.clues < 1 || options.clues > 8) {
        throw std::invalid_argument("a puzzle has 1 to 8 marchers and 1 to 8 clues");
    }
    // The remainder keeps a random seed between 0 and 999999, short enough to retype. It is
    // printed in both outcomes.
    const std::uint64_t seed = options.seed.value_or(std::random_device{}() % 1000000);
    platform::Random random(seed);
    game::logic::MarcherGenerator generator([&random] { return random.next(); });
    // The result is empty when no puzzle was found, which ends the run with code 1.
    const auto puzzle = generator.findElementsAndRules(options.marchers, options.clues, 10000);
    if (!puzzle) {
        std::cerr << "No puzzle of " << options.marchers << " marchers and " << options.clues
                  << " clues came out of seed " << seed << ".\n";
        return 1;
    }
    std::cout << "A band of " << options.marchers << " marchers with " << options.clues
              << " clues, from seed " << seed << " (--example --seed " << seed
              << " shows it again).\n\n"
              << puzzle_banks::PuzzleText::describePuzzle(*puzzle);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parseOptions(argc, argv);
        if (options.mode == "help") {
            std::cout << usage;
            return 0;
        }
        if (options.mode == "verify") {
            return verify(options);
        }
        return options.mode == "example" ? example(options) : build(options);
    } catch (const std::invalid_argument& error) {
        std::cerr << "puzzle-banks: " << error.what() << "\n" << usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "puzzle-banks: " << error.what() << "\n";
        return 1;
    }
}
