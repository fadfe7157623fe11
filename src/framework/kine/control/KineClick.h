#pragma once

#include "framework/kine/control/KineArea.h"
#include "platform/geom/Point.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {
struct PointerEvent;
namespace classic {
class Stage;
}
} // namespace platform

namespace framework::kine {

class KinePlayer;

/// Buttons made of a Kine animation: named areas over one player answer the
/// pointer with click and drag callbacks and show off, over and down frames
/// on their paths' timelines.
///
/// The stage listeners (priority 1, before the input layer's 0) only record;
/// everything else happens in `update`, which the owner calls once per screen
/// update before the player draws. Each press and release recorded since the
/// last update is answered in order, where it happened, so that every tap of
/// a burst the stage delivered in one turn clicks the area under it. Callbacks
/// may remove or add areas, update the handler again, destroy or even delete
/// the handler, and delete its player.
class KineClick {
public:
    static constexpr std::int32_t STATE_OFF = 1;
    static constexpr std::int32_t STATE_OVER = 2;
    static constexpr std::int32_t STATE_DOWN = 3;
    static constexpr int LISTENER_PRIORITY = 1;
    /// How many presses and releases wait for updates at most; the oldest go first.
    static constexpr std::size_t MAX_WAITING_BUTTONS = 64;

    /// False makes every handler ignore the pointer.
    static inline bool enabled = true;
    /// No hover look.
    static inline bool touchMode = false;
    /// Margins added on each side of every hit rectangle.
    static inline double paddingH = 0;
    static inline double paddingV = 0;
    /// "button" after an update that found the pointer over an area.
    static inline std::string mouseCursor = "auto";
    /// The statics back to their defaults (for tests).
    static void resetStatics();

    KineClick(KinePlayer& player, platform::classic::Stage& stage);
    ~KineClick();
    KineClick(const KineClick&) = delete;
    KineClick& operator=(const KineClick&) = delete;

    bool soloEnabled = true;
    bool onlyOverOne = true;
    bool absorbsMouseEvent = false;
    double offsetX = 0;
    double offsetY = 0;
    /// Periods that bring the pointer into 0 to wrapX (wrapY); 0 (or any
    /// period that is not a positive number) wraps nothing.
    double wrapX = 0;
    double wrapY = 0;
    std::int32_t defaultOffFrame = 1;
    std::int32_t defaultOverFrame = 2;
    std::int32_t defaultDownFrame = 3;

    /// The pointer of the last update in the player's units, after wrapping and offset.
    const platform::Point& mouse() const { return _mouse; }

    /// Adds the area of `path`, or refreshes the one it has (keeping its
    /// `enabled` and `state`, moving it behind every other). `r` in degrees.
    /// An empty `onClick` throws std::invalid_argument and changes nothing.
    void addArea(const std::string& path, KineArea::Callback onClick, double x, double y, double w,
                 double h, double r = 0, double scale = 1, std::int32_t selectionID = 0,
                 KineArea::Callback onDrag = nullptr);
    void removeArea(const std::string& path);
    void removeAllAreas();
    void setEnabled(const std::string& path, bool enabled);
    void setAllEnabled(bool enabled);
    void setOffFrame(const std::string& path, std::int32_t frame);
    void setOverFrame(const std::string& path, std::int32_t frame);
    void setDownFrame(const std::string& path, std::int32_t frame);
    /// `selectionID` of the over area, 0 when there is none.
    std::int32_t getSelectionID() const;
    /// The area of `path`, or null.
    const KineArea* area(const std::string& path) const;
    /// Every area, in the order of adding. An area whose `onClick` is emptied
    /// through it still shows its frames, and its clicks call nothing.
    const std::vector<std::shared_ptr<KineArea>>& areas() const { return _list; }

    void update();
    /// The pressed and the over area go off without showing a frame; the press stays.
    void cancel();
    /// Stops listening and drops every area and callback; `update` does nothing afterwards.
    void destroy();

private:
    using AreaPtr = std::shared_ptr<KineArea>;

    /// The button and the pointer at a press or a release the stage delivered, or now.
    struct PointerButton {
        /// The button down afterwards.
        bool down;
        /// A release the device never reported: it ends the press and clicks nothing.
        bool lost;
        platform::Point stage;
    };

    void onPress(platform::PointerEvent& event);
    void onMove(platform::PointerEvent& event);
    void onRelease(platform::PointerEvent& event);

    bool hitTest(KineArea& area, platform::Point local) const;
    void show(const KineArea& area, std::int32_t frame);
    void turnOff(KineArea& area);
    bool holds(const AreaPtr& area) const;
    /// The player, or null once destroyed or deleted.
    KinePlayer* livePlayer() const;
    /// Calls `callback` with the path of `area`; whether this handler, its
    /// player and the area are all still there and in use afterwards.
    bool callFor(const KineArea::Callback& callback, AreaPtr area);
    void record(PointerButton button);
    /// Forgets every press and release recorded but the last.
    void keepLastDelivered();
    /// The hit test and the answer of the over area with the pointer at
    /// `pointer`; `justChanged` when its press or release happened there.
    /// Whether the update may go on.
    bool answerAt(const PointerButton& pointer, bool justChanged, bool moved);
    void walkAreas();
    /// The over area's answer to the button; whether the update may go on.
    bool answerButton(bool buttonDown, bool justChanged, bool moved);
    /// The over area's drag callback, then its down frame; whether the update may go on with it.
    bool drag(const AreaPtr& area);
    static double wrapped(double value, double period);

    KinePlayer* _player;
    std::shared_ptr<const bool> _playerAlive;
    platform::classic::Stage* _stage;
    std::vector<AreaPtr> _list;
    std::unordered_map<std::string, AreaPtr> _lookup;
    AreaPtr _over;
    AreaPtr _pressed;
    bool _buttonDown = false;
    /// Presses and releases since the last update; those before `_answered` are done.
    std::vector<PointerButton> _delivered;
    std::size_t _answered = 0;
    bool _moved = false;
    platform::Point _mouse;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace framework::kine
