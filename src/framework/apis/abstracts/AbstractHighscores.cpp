/*
 * Submitting a score throws std::logic_error until a service overrides it, whereas showing a board
 * does nothing by default.
 */
#include "framework/apis/abstracts/AbstractHighscores.h"

#include <stdexcept>

namespace framework::apis {

platform::Signal<bool>& AbstractHighscores::submitHighscore(int /*score*/,
                                                            const std::string& /*boardID*/) {
    throw std::logic_error("[AbstractHighscores.submitHighscore] Abstract implementation");
}

} // namespace framework::apis
