/*
 * Checks the exact English that PuzzleText produces, for clues and for a single marcher, against
 * one fixed puzzle of four animals. A table pairs rules with the sentences they should give, and a
 * loop compares them one by one. All rows share that puzzle, so the animals and instruments picked
 * for it decide which sentences are right.
 */
#include "PuzzleText.h"

#include "game/logic/MarcherGenerator.h"

#include <gtest/gtest.h>

using namespace puzzle_banks;
using game::logic::GeneratorResults;
using game::logic::Rule;
using M = game::logic::MarcherGenerator;

TEST(PuzzleTextTest, CluesReadAsSentences) {
    const GeneratorResults puzzle({}, {M::getElementFromAnimalInstrument(M::ANIMAL_RHINO, 16),
                                       M::getElementFromAnimalInstrument(M::ANIMAL_FOX, 17),
                                       M::getElementFromAnimalInstrument(M::ANIMAL_ELEPHANT, 18),
                                       M::getElementFromAnimalInstrument(M::ANIMAL_DUCK, 19)});
    // The flag after the rule type does not always read as a negation: the next-to rule turns into
    // "does not stand", while somewhere-to-the-right turns into "to the left". Number matters too,
    // since grey expects "the two grey marchers" but the beak expects a single "the marcher with a
    // beak".
    const struct {
        Rule clue;
        const char* text;
    } cases[] = {
        {Rule(Rule::A_NEXT_TO_B, false, 0, M::PROP_COLOUR, M::ANIMAL_FOX, M::COLOUR_GREY, true),
         "The fox stands between the two grey marchers."},
        {Rule(Rule::A_NEXT_TO_B, true, 0, M::PROP_INSTRUMENT, M::ANIMAL_FOX, 18, true, true),
         "The fox does not stand next to the drum player."},
        {Rule(Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, false, 0, M::PROP_SKIN, M::ANIMAL_DUCK,
              M::SKIN_ROUGH, true),
         "The duck stands somewhere to the right of both marchers with rough skin."},
        {Rule(Rule::A_SOMEWHERE_TO_THE_RIGHT_OF_B, true, 0, 0, M::ANIMAL_DUCK, M::ANIMAL_FOX),
         "The duck stands somewhere to the left of the fox."},
        {Rule(Rule::A_DIRECTLY_TO_THE_LEFT_OF_B, false, 0, M::PROP_MOUTH, M::ANIMAL_RHINO,
              M::MOUTH_BEAK, true),
         "The rhino stands directly to the left of the marcher with a beak."},
        {Rule(Rule::A_DIRECTLY_TO_THE_RIGHT_OF_B, true, 0, 0, M::ANIMAL_RHINO, M::ANIMAL_DUCK),
         "The rhino does not stand directly to the right of the duck."},
        {Rule(Rule::A_ON_FAR_LEFT, true, 0, -1, M::ANIMAL_FOX),
         "The fox does not stand on the far left."},
        {Rule(Rule::A_ON_FAR_RIGHT, false, 0, -1, M::ANIMAL_DUCK),
         "The duck stands on the far right."},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ lets the loop carry on after a mismatch, so one run reports every wrong
        // sentence.
        EXPECT_EQ(PuzzleText::describeClue(c.clue, puzzle), c.text);
    }
    EXPECT_EQ(PuzzleText::describeMarcher(puzzle.elementSet[1]),
              "the fox playing the trumpet (red, with a tail, sharp teeth, fur)");
}
