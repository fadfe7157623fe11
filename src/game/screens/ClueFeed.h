#pragma once

#include "game/logic/GeneratorResults.h"
#include "platform/geom/Matrix.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace framework::kine {
class KinePlayer;
}
namespace platform {
struct PointerEvent;
namespace classic {
class Stage;
}
} // namespace platform

namespace game {

/// The strip of clue posts at the top of the game pages.
///
/// Three post slots ("posts.post1" to "posts.post3", 688 units apart) show
/// the current clue and the two after it; the player swipes the strip or
/// presses the arrows to move through the clues, which wrap around, and the
/// dots show the current one. Shifting the strip by a whole slot while moving
/// the clues by one leaves the picture unchanged, so it scrolls without end.
/// On the end page every post carries a tick or a cross: whether the final
/// arrangement of the failed day satisfies that clue.
class ClueFeed {
public:
    /// Distance between two post slots, in page units.
    static constexpr double SLOT_SPACING = 688;
    /// Where the arrows and slow flicks put the strip before it settles.
    static constexpr double SNAP_OFFSET = 300;

    using Arrangement = std::shared_ptr<std::vector<std::int32_t>>;
    /// Whether presses are taken away by an overlay.
    using Blocked = std::function<bool()>;

    ClueFeed(framework::kine::KinePlayer& page, platform::classic::Stage& stage, Blocked blocked);
    ~ClueFeed();
    ClueFeed(const ClueFeed&) = delete;
    ClueFeed& operator=(const ClueFeed&) = delete;

    /// Draws a site look and a like-picture variant for each clue of the
    /// puzzle shown next; the posts keep the looks of their own puzzle until
    /// `setPosts` brings that one in.
    void drawLooks(std::size_t clues);
    /// Sets the feed up for `puzzle`: clue 0 current, only it viewed.
    void setPosts(std::shared_ptr<const logic::GeneratorResults> puzzle);
    /// Shows the clue at `pos` (wrapped) as the current one.
    void setPostsPos(std::int32_t pos);
    /// End page: every post marked against the arrangement of the drag slots
    /// (`order`, smallest x first) of the marchers `solution`; the feed opens
    /// one clue before the first broken clue.
    void showWithMarks(std::shared_ptr<const logic::GeneratorResults> puzzle,
                       std::vector<logic::Element> solution, Arrangement order);
    /// Tutorial and game pages: no marks.
    void clearMarks() { _showMarksInPosts = false; }

    void previous();
    void next();
    /// Once an update: the strip glides, settles and wraps.
    void step();

    bool allViewed() const;
    std::int32_t postID() const { return _postID; }
    double offset() const { return _postOffset.tx; }
    double speed() const { return _postSpeed; }
    std::int32_t firstWrongID() const { return _firstWrongID; }

private:
    void onMouseDown(platform::PointerEvent& event);
    void onMouseMove(platform::PointerEvent& event);
    void onMouseUp(platform::PointerEvent& event);
    void updateMouse(const platform::PointerEvent& event);
    void drawPost(int slot, std::int32_t clue, const logic::Order& arrangement);
    logic::Order finalArrangement();
    std::int32_t clueCount() const;
    void scrolled(std::int32_t by);

    framework::kine::KinePlayer* _page;
    platform::classic::Stage* _stage;
    Blocked _blocked;

    std::shared_ptr<const logic::GeneratorResults> _puzzle;
    platform::Matrix _postOffset;
    double _postSpeed = 0;
    std::vector<double> _postSpeedList;
    std::int32_t _postID = 0;
    bool _isDragging = false;
    double _lastMouseX = 0;
    platform::Point _mouse;
    /// The looks of a puzzle's posts, by clue.
    struct Looks {
        /// "site" frames, 1 to 5.
        std::vector<std::int32_t> socialMedia;
        /// "yesNo.inner" frames, 1 to 10.
        std::vector<std::int32_t> preferFrame;
    };

    std::vector<bool> _cluesViewed;
    /// Of `_puzzle`, at least one entry per clue.
    Looks _looks;
    /// Drawn for the puzzle the band shows next.
    Looks _drawnLooks;
    bool _showMarksInPosts = false;
    std::int32_t _firstWrongID = -1;
    std::vector<logic::Element> _solution;
    Arrangement _order;
    /// The final arrangement's marchers, largest x first, which the marks point into.
    std::vector<logic::Element> _arranged;
};

} // namespace game
