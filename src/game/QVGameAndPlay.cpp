/*
 * Points the game at the store's services by writing links, leaderboard ids and a frame number
 * into the shared QVConfig statics and then running the base start-up. The three Google service
 * objects made in setupAPI stand behind the base class's members. createAchievements then fills
 * the achievements object from a fixed table, so it needs setupAPI to have run.
 */
#include "game/QVGameAndPlay.h"

#include "framework/apis/google/GoogleAPI.h"
#include "framework/apis/google/GoogleAchievements.h"
#include "framework/apis/google/GoogleHighscores.h"
#include "game/QVConfig.h"

#include <memory>
#include <utility>

namespace game {

namespace {

// The deployment's store pages and games-service ids.
constexpr const char* STORE_PAGE = "https://play.google.com/store/apps/details?id=";
constexpr const char* LEADERBOARD_NORMAL = "CgkIqvMarchNormal";
constexpr const char* LEADERBOARD_HARD = "CgkIqvMarchHard";

/// The achievements in registration order, each with the service's id.
const std::pair<const std::string*, const char*> DAY_ACHIEVEMENTS[] = {
    {&QVConfig::ACH_NORM_7, "CgkIqvAchNorm7"},   {&QVConfig::ACH_NORM_14, "CgkIqvAchNorm14"},
    {&QVConfig::ACH_NORM_21, "CgkIqvAchNorm21"}, {&QVConfig::ACH_NORM_31, "CgkIqvAchNorm31"},
    {&QVConfig::ACH_NORM_45, "CgkIqvAchNorm45"}, {&QVConfig::ACH_NORM_61, "CgkIqvAchNorm61"},
    {&QVConfig::ACH_HARD_7, "CgkIqvAchHard7"},   {&QVConfig::ACH_HARD_14, "CgkIqvAchHard14"},
    {&QVConfig::ACH_HARD_21, "CgkIqvAchHard21"}, {&QVConfig::ACH_HARD_31, "CgkIqvAchHard31"},
    {&QVConfig::ACH_HARD_45, "CgkIqvAchHard45"}, {&QVConfig::ACH_HARD_61, "CgkIqvAchHard61"},
};

} // namespace

// The QVConfig values are written before the base start-up runs, so whatever that start-up reads
// from them already has this edition's values.
void QVGameAndPlay::init() {
    // The explicit std::string makes the plus a concatenation, as two character pointers cannot be
    // added. The package name lands directly behind "id=".
    QVConfig::TINDALO_LINK = std::string(STORE_PAGE) + "com.example.tindalo";
    QVConfig::MORROWICK_LINK = std::string(STORE_PAGE) + "com.example.morrowick";
    QVConfig::PALBREY_LINK = std::string(STORE_PAGE) + "com.example.palbrey";
    QVConfig::OXLEND_LINK = std::string(STORE_PAGE) + "com.example.oxlend";
    QVConfig::HISCORE_NORM = LEADERBOARD_NORMAL;
    QVConfig::HISCORE_HARD = LEADERBOARD_HARD;
    QVConfig::API_FRAME = 2;
    QVGame::init();
}

void QVGameAndPlay::setupAPI() {
    // The first stage resize moves the start-up on.
    _api = std::make_shared<framework::apis::GoogleAPI>();
    _achievements = std::make_shared<framework::apis::GoogleAchievements>();
    _highscores = std::make_shared<framework::apis::GoogleHighscores>();
}

// The table holds the addresses of the QVConfig names, so each name is read here, when it is
// registered, and not when the table is built.
void QVGameAndPlay::createAchievements() {
    for (const auto& [name, id] : DAY_ACHIEVEMENTS) {
        _achievements->addAchievement(*name, id);
    }
}

} // namespace game
