/*
 * Builds English text for puzzles from small phrases. describePuzzle numbers the clues and
 * marchers and hands each to describeClue or describeMarcher; these get their words from
 * valueName, the single place that looks up the name table. A clue needs its puzzle as well,
 * because the wording of its object depends on how many marchers in the band hold the value.
 * Everything is returned as a string and nothing is printed or stored.
 */
#include "PuzzleText.h"

#include "game/logic/MarcherGenerator.h"

#include <array>

namespace puzzle_banks {

using game::logic::Element;
using game::logic::GeneratorResults;
using game::logic::Rule;
using M = game::logic::MarcherGenerator;

namespace {

// Indexed by value minus FIRST_VALUE, so the order must follow the numbering of the values. The
// size comes from that range: too many names do not compile, but too few would leave null pointers
// at the end. The tail, mouth and skin names carry their own article where they need one, because
// they are put straight after "with".
constexpr std::array<const char*, M::LAST_VALUE - M::FIRST_VALUE + 1> valueNames = {
    "duck",       "lion",     "crocodile", "chameleon", "penguin",     "panda",  "fox",
    "parrot",     "rhino",    "elephant",  "tuba",      "trumpet",     "drum",   "cymbals",
    "clarinet",   "flute",    "pompom",    "flag",      "yellow",      "green",  "black-and-white",
    "red",        "grey",     "a tail",    "no tail",   "sharp teeth", "a beak", "a normal mouth",
    "rough skin", "feathers", "fur"};

constexpr std::array<const char*, 9> countWords = {"no",   "one", "two",   "three", "four",
                                                   "five", "six", "seven", "eight"};

// Counts outside the table fall back to digits: 3 gives "three", 9 gives "9".
std::string countWord(std::int32_t count) {
    return count >= 0 && count < static_cast<std::int32_t>(countWords.size())
               ? countWords[static_cast<std::size_t>(count)]
               : std::to_string(count);
}

/// "red marcher(s)" for a colour, "marcher(s) with fur" for the other traits.
std::string traitMarchers(std::int32_t property, std::int32_t value, bool plural) {
    const std::string noun = plural ? "marchers" : "marcher";
    if (property == M::PROP_COLOUR) {
        return PuzzleText::valueName(value) + " " + noun;
    }
    return noun + " with " + PuzzleText::valueName(value);
}

// Changes only a first letter from a to z; empty text and other first characters come back as they
// were.
std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

} // namespace

std::string PuzzleText::valueName(std::int32_t value) {
    // The range test guards the table lookup; an unknown number is shown as such, so odd data can
    // still be printed.
    if (value < M::FIRST_VALUE || value > M::LAST_VALUE) {
        return "value " + std::to_string(value);
    }
    return valueNames[static_cast<std::size_t>(value - M::FIRST_VALUE)];
}

std::string PuzzleText::describeMarcher(const Element& marcher) {
    const auto& p = marcher.properties;
    // A marcher with another number of values cannot be indexed by property, so it gets its
    // generic print form.
    if (p.size() != static_cast<std::size_t>(M::PROPERTY_COUNT)) {
        return marcher.prettyPrint();
    }
    return "the " + valueName(p[M::PROP_ANIMAL]) + " playing the " +
           valueName(p[M::PROP_INSTRUMENT]) + " (" + valueName(p[M::PROP_COLOUR]) + ", with " +
           valueName(p[M::PROP_TAIL]) + ", " + valueName(p[M::PROP_MOUTH]) + ", " +
           valueName(p[M::PROP_SKIN]) + ")";
}

// Animals and instruments are worded as a single marcher whatever the count. For other traits the
// count picks the form: 1 gives "the red marcher", 2 "both red marchers", 3 "all three red
// marchers". Zero holders read like one.
std::string PuzzleText::objectPhrase(const Rule& clue, std::int32_t holders) {
    switch (clue.propB) {
    case M::PROP_ANIMAL:
        return "the " + valueName(clue.valB);
    case M::PROP_INSTRUMENT:
        return "the " + valueName(clue.valB) + " player";
    default:
        if (holders <= 1) {
            return "the " + traitMarchers(clue.propB, clue.valB, false);
        }
        return (holders == 2 ? std::string("both ") : "all " + countWord(holders) + " ") +
               traitMarchers(clue.propB, clue.valB, true);
    }
}

std::string PuzzleText::describeClue(const Rule& clue, const GeneratorResults& puzzle) {
    const std::string subject = clue.propA == M::PROP_ANIMAL
                                    ? "the " + valueName(clue.valA)
                                    : "every marcher with " + valueName(clue.valA);
    const std::int32_t holders = puzzle.countElementsWithPropValue(clue.propB, clue.valB);
    const std::string object = objectPhrase(clue, holders);
    const std::string stands = clue.inverted ? " does not stand " : " stands ";
    std::string sentence;
    switch (clue.ruleType) {
    case Rule::A_NEXT_TO_B:
        // Standing next to both of two holders means having one on each side, so the clue can be
        // worded as "The fox stands between the two red marchers." If any of these conditions
        // fails, the "next to" wording is used; three holders give "next to all three red
        // marchers".
        if (!clue.inverted && !clue.isUniqueB && holders == 2 && clue.propB > M::PROP_INSTRUMENT) {
            sentence =
                subject + " stands between the two " + traitMarchers(clue.propB, clue.valB, true);
        } else {
            sentence = subject + stands + "next to " + object;
        }
        break;
    case Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B:
        // Inversion is told here by naming the opposite side, not by "does not stand", so this
        // case leaves out the shared verb phrase.
        sentence = subject + " stands somewhere to the " + (clue.inverted ? "left" : "right") +
                   " of " + object;
        break;
    case Rule::A_DIRECTLY_TO_THE_RIGHT_OF_B:
        sentence = subject + stands + "directly to the right of " + object;
        break;
    case Rule::A_DIRECTLY_TO_THE_LEFT_OF_B:
        sentence = subject + stands + "directly to the left of " + object;
        break;
    case Rule::A_ON_FAR_RIGHT:
        // The far-end sentences name no object; the phrase prepared above goes unused in these two
        // cases.
        sentence = subject + stands + "on the far right";
        break;
    case Rule::A_ON_FAR_LEFT:
        sentence = subject + stands + "on the far left";
        break;
    default:
        // Returns at once, so this text gets neither the capital letter nor the full stop added
        // below.
        return "(no clue)";
    }
    return capitalised(sentence) + ".";
}

std::string PuzzleText::describePuzzle(const GeneratorResults& puzzle) {
    std::string text = "Clues:\n";
    for (std::size_t i = 0; i < puzzle.ruleSet.size(); ++i) {
        text +=
            "  " + std::to_string(i + 1) + ". " + describeClue(puzzle.ruleSet[i], puzzle) + "\n";
    }
    text += "\nSolution, from the far left to the far right:\n";
    // The stored order is taken as the solution, and position 1 is the far left; nothing is solved
    // here.
    for (std::size_t i = 0; i < puzzle.elementSet.size(); ++i) {
        text += "  " + std::to_string(i + 1) + ". " + describeMarcher(puzzle.elementSet[i]) + "\n";
    }
    return text;
}

} // namespace puzzle_banks
