#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace game::logic {

/// Makes marching-band puzzles, and holds the marchers' properties and the one
/// numbering in which all their values are written.
class MarcherGenerator {
public:
    static constexpr std::int32_t PROP_ANIMAL = 0;
    static constexpr std::int32_t PROP_INSTRUMENT = 1;
    static constexpr std::int32_t PROP_COLOUR = 2;
    static constexpr std::int32_t PROP_TAIL = 3;
    static constexpr std::int32_t PROP_MOUTH = 4;
    static constexpr std::int32_t PROP_SKIN = 5;
    static constexpr std::int32_t PROPERTY_COUNT = 6;

    static constexpr std::int32_t ANIMAL_DUCK = 6;
    static constexpr std::int32_t ANIMAL_LION = 7;
    static constexpr std::int32_t ANIMAL_CROCODILE = 8;
    static constexpr std::int32_t ANIMAL_CHAMELEON = 9;
    static constexpr std::int32_t ANIMAL_PENGUIN = 10;
    static constexpr std::int32_t ANIMAL_PANDA = 11;
    static constexpr std::int32_t ANIMAL_FOX = 12;
    static constexpr std::int32_t ANIMAL_PARROT = 13;
    static constexpr std::int32_t ANIMAL_RHINO = 14;
    static constexpr std::int32_t ANIMAL_ELEPHANT = 15;

    static constexpr std::int32_t INSTRUMENT_TUBA = 16;
    static constexpr std::int32_t INSTRUMENT_TRUMPET = 17;
    static constexpr std::int32_t INSTRUMENT_DRUM = 18;
    static constexpr std::int32_t INSTRUMENT_CYMBALS = 19;
    static constexpr std::int32_t INSTRUMENT_CLARINET = 20;
    static constexpr std::int32_t INSTRUMENT_FLUTE = 21;
    static constexpr std::int32_t INSTRUMENT_POMPOM = 22;
    static constexpr std::int32_t INSTRUMENT_FLAG = 23;

    static constexpr std::int32_t COLOUR_YELLOW = 24;
    static constexpr std::int32_t COLOUR_GREEN = 25;
    static constexpr std::int32_t COLOUR_BLACK_WHITE = 26;
    static constexpr std::int32_t COLOUR_RED = 27;
    static constexpr std::int32_t COLOUR_GREY = 28;

    static constexpr std::int32_t TAIL_YES = 29;
    static constexpr std::int32_t TAIL_NO = 30;

    static constexpr std::int32_t MOUTH_SHARP_TEETH = 31;
    static constexpr std::int32_t MOUTH_BEAK = 32;
    static constexpr std::int32_t MOUTH_NORMAL = 33;

    static constexpr std::int32_t SKIN_ROUGH = 34;
    static constexpr std::int32_t SKIN_FEATHERS = 35;
    static constexpr std::int32_t SKIN_FUR = 36;

    static constexpr std::int32_t FIRST_VALUE = ANIMAL_DUCK;
    static constexpr std::int32_t LAST_VALUE = SKIN_FUR;

    /// Each property's values by property index. The positions in lists 0 and 1
    /// (plus 1) are the art's picture frames, so their order is fixed.
    inline static const std::array<std::vector<std::int32_t>, 6> marcherPropertyValues = {{
        {6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
        {17, 16, 20, 21, 18, 19, 22, 23},
        {24, 25, 26, 27, 28},
        {29, 30},
        {31, 32, 33},
        {34, 35, 36},
    }};

    /// Whether the value belongs to the property of that index.
    static bool isValueOfProperty(std::int32_t property, std::int32_t value);
};

} // namespace game::logic
