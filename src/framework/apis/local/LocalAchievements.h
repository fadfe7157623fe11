#pragma once

#include "framework/apis/abstracts/AbstractAchievements.h"
#include "platform/time/TimeoutGroup.h"

#include <string>

namespace framework::apis {

/// Achievements kept on this device, in a local store with one number per
/// achievement (its progress), named by the achievement's id. Answers come
/// 10 ms after the call.
class LocalAchievements : public AbstractAchievements {
public:
    static constexpr const char* DEFAULT_STORE = "achievementsData";
    static constexpr std::int64_t ANSWER_DELAY_MS = 10;

    explicit LocalAchievements(std::string storeName = DEFAULT_STORE);

    /// Takes every registered record's progress from the store; answers true.
    platform::Signal<bool>& loadAchievements() override;
    /// Sets and stores the progress of a registered name; answers its name.
    SubmitSignal& submitAchievement(const std::string& name = {}, double progress = 1) override;

private:
    std::string _storeName;
    platform::TimeoutGroup _answers;
};

} // namespace framework::apis
