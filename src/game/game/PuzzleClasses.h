#pragma once

namespace game {

/// The AMF3 form of the puzzle classes, as the save keeps a puzzle: typed
/// objects with their public members by name.
class PuzzleClasses {
public:
    static constexpr const char* GENERATOR_RESULTS_ALIAS = "com.pelmora.qv.logic.GeneratorResults";
    static constexpr const char* ELEMENT_ALIAS = "com.pelmora.qv.logic.Element";
    static constexpr const char* RULE_ALIAS = "com.pelmora.qv.logic.Rule";

    /// Registers the three aliases with the shared class registry; calling it
    /// again changes nothing.
    static void registerClasses();
};

} // namespace game
