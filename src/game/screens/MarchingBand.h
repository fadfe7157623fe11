#pragma once

#include "game/logic/GeneratorResults.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace framework::kine {
class KinePlayer;
}
namespace platform::classic {
class Stage;
}

namespace game {

class KineDrag;

/// The marching band of the gameplay screen: its Kine player with the
/// leader and up to ten marchers, the drag controller of the shown puzzle,
/// the walks on and off, and the marchers falling over and getting up.
///
/// Element i of a puzzle's solution stands on "marcher<i + 1>"; "marcher1"
/// stands at the largest x. The drag slots count from the smallest x.
class MarchingBand {
public:
    using Done = std::function<void()>;
    using Arrangement = std::shared_ptr<std::vector<std::int32_t>>;

    static constexpr double HOME_X = 490;
    static constexpr double HOME_Y = 194;
    static constexpr int MAX_MARCHERS = 10;
    /// Leader frames.
    static constexpr std::int32_t LEADER_MARCHING = 1;
    static constexpr std::int32_t LEADER_FAILURE = 2;
    static constexpr std::int32_t LEADER_WHISTLING = 3;

    explicit MarchingBand(platform::classic::Stage& stage);
    ~MarchingBand();
    MarchingBand(const MarchingBand&) = delete;
    MarchingBand& operator=(const MarchingBand&) = delete;

    framework::kine::KinePlayer& player() { return *_player; }
    /// The controller of the shown puzzle, or null before the first.
    KineDrag* drag() { return _drag.get(); }
    void setDragEnabled(bool enabled);

    /// Puts the puzzle on the band, with a new drag controller over
    /// `order` (the same array, rearranged in place), disabled. A first
    /// puzzle of a run starts the leader marching where the band stands.
    void show(std::shared_ptr<const logic::GeneratorResults> puzzle, Arrangement order,
              bool firstInRun);
    /// The fewest moves that solve the shown puzzle.
    int movesNeeded() const;

    /// The leader at `frame`, its body looping (or played once on failure).
    void setLeader(std::int32_t frame);

    void walkOn(Done afterWalk);
    void walkOff(Done afterWalk);
    void fadeOut(Done afterFade);

    /// The marchers fall over one after another from the largest x, then
    /// `done` runs 1000 ms after the last.
    void fallDown(Done done);
    /// They get back up likewise, 300 ms apart.
    void getUp(Done done);

    /// Called whenever a marcher is picked up or put down.
    void render();

private:
    static std::string marcherPath(int number) { return "marcher" + std::to_string(number); }
    void setBand(bool first);
    void setBandMember(std::size_t index, bool first);
    void setMarcher(const std::string& path, std::int32_t animal, std::int32_t instrument,
                    bool first);
    /// The marcher at `path` at `frame`, its body looping or played once.
    void pose(const std::string& path, std::int32_t frame, bool loop);
    void onStartDrag(const std::string& path);
    void onStopDrag(const std::string& path);
    void setBodyFramerate(std::int32_t framerate);
    void marcherDown();
    void marcherUp();
    void finishSequence();
    /// The last marcher of `paths` takes the pose `frame` with `sound`; then
    /// `again` after `intervalMs`, or the end of the sequence once none is left.
    void poseNext(std::vector<std::string>& paths, int sound, std::int32_t frame,
                  std::int64_t intervalMs, void (MarchingBand::*again)());
    /// Runs `next` after `delayMs`, unless the band is gone by then.
    void later(std::int64_t delayMs, void (MarchingBand::*next)());

    platform::classic::Stage* _stage;
    std::unique_ptr<framework::kine::KinePlayer> _player;
    std::unique_ptr<KineDrag> _drag;
    std::shared_ptr<const logic::GeneratorResults> _puzzle;
    std::vector<std::string> _fallDown;
    std::vector<std::string> _getUp;
    Done _sequenceDone;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
