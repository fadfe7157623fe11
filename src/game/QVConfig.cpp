/*
 * Holds the start values of the two scrambled clock numbers, the default link and quit actions,
 * and the rule for day achievements. The replaceable texts are copied once at program start, and
 * reset writes those copies back through a table of pointers. Achievements go through the shared
 * service pointer, which may be null; then nothing is submitted.
 */
#include "game/QVConfig.h"

#include "framework/apis/API.h"

#include <algorithm>
#include <array>

#include <SDL.h>

namespace game {

// These two are not in the text table, so reset repeats their numbers; change both places
// together.
framework::CryptInt QVConfig::startTime{60000};
framework::CryptInt QVConfig::plusTime{30};

namespace {

/// The texts an edition may overwrite, and their values at start (the
/// members are initialised before these, being defined earlier here).
const std::array TEXTS = {
    &QVConfig::TINDALO_LINK, &QVConfig::MORROWICK_LINK,  &QVConfig::PALBREY_LINK,
    &QVConfig::OXLEND_LINK,  &QVConfig::MAKER_SITE_LINK, &QVConfig::MUSIC_CREDIT_LINK,
    &QVConfig::HISCORE_NORM, &QVConfig::HISCORE_HARD,    &QVConfig::ACH_NORM_7,
    &QVConfig::ACH_NORM_14,  &QVConfig::ACH_NORM_21,     &QVConfig::ACH_NORM_31,
    &QVConfig::ACH_NORM_45,  &QVConfig::ACH_NORM_61,     &QVConfig::ACH_HARD_7,
    &QVConfig::ACH_HARD_14,  &QVConfig::ACH_HARD_21,     &QVConfig::ACH_HARD_31,
    &QVConfig::ACH_HARD_45,  &QVConfig::ACH_HARD_61,
};
const auto INITIAL_TEXTS = [] {
    std::array<std::string, TEXTS.size()> values;
    std::transform(TEXTS.begin(), TEXTS.end(), values.begin(),
                   [](const std::string* text) { return *text; });
    return values;
}();

} // namespace

void QVConfig::openURL(const std::string& link) {
    SDL_OpenURL(link.c_str());
}

void QVConfig::requestQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Only queues the request: SDL copies the event, and the program ends when its event loop
    // handles it.
    SDL_PushEvent(&quit);
}

void QVConfig::updateAchievements(std::int32_t currentDay, bool isHard) {
    if (!framework::apis::API::achievements) {
        return;
    }
    static constexpr std::array<std::int32_t, 6> thresholds = {7, 14, 21, 31, 45, 61};
    // Names stand in the order of the thresholds, since one index picks both.
    const std::array<const std::string*, 6> names =
        isHard ? std::array<const std::string*, 6>{&ACH_HARD_7,  &ACH_HARD_14, &ACH_HARD_21,
                                                   &ACH_HARD_31, &ACH_HARD_45, &ACH_HARD_61}
               : std::array<const std::string*, 6>{&ACH_NORM_7,  &ACH_NORM_14, &ACH_NORM_21,
                                                   &ACH_NORM_31, &ACH_NORM_45, &ACH_NORM_61};
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // The comparison is strict: day 14 passes only the threshold 7, while day 15 passes 7 and
        // 14. Earlier thresholds are checked again on each call, so an achievement still open from
        // before is submitted too.
        if (currentDay > thresholds[i] && hasYetToAchieve(*names[i])) {
            framework::apis::API::achievements->submitAchievement(*names[i], 1);
        }
    }
}

bool QVConfig::hasYetToAchieve(const std::string& name) {
    const auto& achievements = framework::apis::API::achievements;
    if (!achievements) {
        return false;
    }
    const auto* record = achievements->getByName(name);
    // A name the service has no record of counts as not open, so it is not submitted.
    return record != nullptr && record->progress < 1;
}

void QVConfig::reset() {
    DEV = false;
    API_FRAME = 1;
    gotoStore = openURL;
    gotoWebsite = openURL;
    quitApp = requestQuit;
    startTime.setValue(60000);
    plusTime.setValue(30);
    // Both arrays share one order, so each pointer gets back the text first read through it.
    for (std::size_t i = 0; i < TEXTS.size(); ++i) {
        *TEXTS[i] = INITIAL_TEXTS[i];
    }
}

} // namespace game
