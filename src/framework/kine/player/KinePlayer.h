#pragma once

#include "framework/kine/data/KineClip.h"
#include "framework/kine/player/state/KinePlayerImageState.h"
#include "framework/kine/player/state/KinePlayerTimelineState.h"
#include "framework/texture/TextureData.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Mesh.h"
#include "platform/gpu/MeshBatch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace framework::kine {

/// Plays one KineClip into one mesh batch.
///
/// Code names the things inside a clip by path ("leader.inner"; "" is the
/// root) or by the path's id in the clip's `pathLibrary`. Only paths without
/// "instance" can be addressed, and only while the current frames hold them.
/// Every per-path operation has a path form (path last, the root by default)
/// and a ByID form; on a path the current frames do not hold it changes
/// nothing and returns false, -1, null or "".
///
/// Per-path settings live in pooled states that end when the path leaves the
/// current frames; draw interrupts alone outlive them. Listeners and draw
/// interrupts may call any operation, including `destroy`, and may even
/// delete the player.
class KinePlayer final {
public:
    static constexpr std::int32_t LOOPING_LOOP = 1;
    static constexpr std::int32_t LOOPING_RESET = 2;
    static constexpr std::int32_t LOOPING_NONE = 3;

    using DrawInterrupt = std::function<void()>;
    /// Element k draws library image k of the clip.
    using ImageList = TextureData::ImageList;

    /// Plays `clip`, which several players may share, with the images
    /// `prefix` + number of the atlas `textureName`. A clip that does not
    /// hold together is refused with a trace line; the player then plays an
    /// empty clip and `isLoaded` is false.
    explicit KinePlayer(KineClipPtr clip, std::string_view textureName = {},
                        std::string_view prefix = "i");
    /// Reads the clip from the ".amf" asset `assetPath` ("background/background.amf").
    /// A missing or unreadable file gives a trace line and an empty clip.
    explicit KinePlayer(std::string_view assetPath, std::string_view textureName = {},
                        std::string_view prefix = "i", bool compressed = true);
    KinePlayer(const KinePlayer&) = delete;
    KinePlayer& operator=(const KinePlayer&) = delete;
    ~KinePlayer();

    /// False: `update` advances and disposes nothing.
    bool enabled = true;
    /// Whether a symbol switch under one path restarts its timeline at frame 1.
    bool resetTimelineOnSwitch = true;
    /// Draw only after a change.
    bool onlyRenderWhenDirty = true;
    /// A goto to the frame or label a timeline already has does nothing.
    bool checkForChangeOnGoto = true;

    /// The clip played (the object itself); null after `destroy`.
    const KineClipPtr& kineClip() const { return _kineClip; }
    /// False when the clip given was missing or refused.
    bool isLoaded() const { return _loaded; }
    /// The batch the clip is drawn into; the owner places it in its display tree.
    platform::gpu::MeshBatch& graphic() { return _graphic; }
    const platform::gpu::MeshBatch& graphic() const { return _graphic; }

    /// The image list of the loaded atlas `textureName` for `prefix`, when
    /// both are given; otherwise no list, and nothing is drawn. The next
    /// render draws whether or not anything changed.
    void setImageList(std::string_view textureName, std::string_view prefix);
    /// Element k of `images` draws library image k; null: nothing is drawn.
    void setImageList(std::shared_ptr<const ImageList> images);

    /// Advances every playing timeline by `timeStep` milliseconds (at most one
    /// frame each), calls the listeners, refreshes the states and sweeps out
    /// those of paths that left the current frames.
    void update(double timeStep);
    /// Rebuilds the batch when something changed; `transform` maps the
    /// root's space to the batch's space.
    void render(const platform::Matrix* transform = nullptr);
    /// Returns every state to its pool and lets go of the clip; harmless twice.
    void destroy();
    bool isDestroyed() const { return _destroyed; }
    /// Turns false when the player is deleted: one who keeps the player and
    /// calls out holds it to tell whether the player outlived the call.
    std::shared_ptr<const bool> aliveFlag() const { return _alive; }
    bool isDisplayListDirty() const { return _isDisplayListDirty; }

    /// The id of exactly `path` in the clip's path library, or -1.
    std::int32_t getPathID(std::string_view path) const;

    bool gotoAndStop(std::int32_t frame, std::string_view path = "", bool force = false);
    bool gotoAndStopByID(std::int32_t frame, std::int32_t pathID, bool force = false);
    bool gotoAndPlay(std::int32_t frame, std::string_view path = "", bool force = false);
    bool gotoAndPlayByID(std::int32_t frame, std::int32_t pathID, bool force = false);
    bool gotoAndStopLabel(std::string_view label, std::string_view path = "", bool force = false);
    bool gotoAndStopLabelByID(std::string_view label, std::int32_t pathID, bool force = false);
    bool gotoAndPlayLabel(std::string_view label, std::string_view path = "", bool force = false);
    bool gotoAndPlayLabelByID(std::string_view label, std::int32_t pathID, bool force = false);
    bool gotoAndStopRandom(std::string_view path = "", bool force = false);
    bool gotoAndStopRandomByID(std::int32_t pathID, bool force = false);
    bool gotoAndPlayRandom(std::string_view path = "", bool force = false);
    bool gotoAndPlayRandomByID(std::int32_t pathID, bool force = false);

    void play(std::string_view path = "");
    void playByID(std::int32_t pathID);
    void stop(std::string_view path = "");
    void stopByID(std::int32_t pathID);
    /// Stops every timeline of the player, referencable or not.
    void stopAll();

    bool isPlaying(std::string_view path = "") const;
    bool isPlayingByID(std::int32_t pathID) const;
    std::int32_t getCurrentFrame(std::string_view path = "") const;
    std::int32_t getCurrentFrameByID(std::int32_t pathID) const;
    /// The last label gone to; nullopt when none yet, "" without a timeline.
    std::optional<std::string> getCurrentFrameLabel(std::string_view path = "") const;
    std::optional<std::string> getCurrentFrameLabelByID(std::int32_t pathID) const;
    bool hasFrameLabel(std::string_view label, std::string_view path = "") const;
    bool hasFrameLabelByID(std::string_view label, std::int32_t pathID) const;

    /// Calls `listener` once, with the path, the next time an advance brings
    /// the timeline onto `frame`; one per frame, null clears it.
    void addFrameListener(KineFrameListener listener, std::int32_t frame,
                          std::string_view path = "");
    void addFrameListenerByID(KineFrameListener listener, std::int32_t frame, std::int32_t pathID);
    /// Called each time the timeline runs past its last frame; null clears it.
    void setCompleteListener(KineCompleteListener listener, std::string_view path = "");
    void setCompleteListenerByID(KineCompleteListener listener, std::int32_t pathID);
    /// Frames per second; 0 or less holds the current frame for ever.
    void setFramerate(std::int32_t framerate, std::string_view path = "");
    void setFramerateByID(std::int32_t framerate, std::int32_t pathID);
    /// LOOPING_LOOP, LOOPING_RESET or LOOPING_NONE; other codes are ignored.
    void setLooping(std::int32_t loopingType, std::string_view path = "");
    void setLoopingByID(std::int32_t loopingType, std::int32_t pathID);

    bool contains(std::string_view path) const;
    bool containsByID(std::int32_t pathID) const;
    /// The timeline state, else the image state, else null.
    KinePlayerAbstractState* getState(std::string_view path = "") const;
    KinePlayerAbstractState* getStateByID(std::int32_t pathID) const;
    KinePlayerTimelineState* getTimelineState(std::string_view path = "") const;
    KinePlayerTimelineState* getTimelineStateByID(std::int32_t pathID) const;
    KinePlayerImageState* getImageState(std::string_view path = "") const;
    KinePlayerImageState* getImageStateByID(std::int32_t pathID) const;
    /// The matrix with which the path entered the last drawing that reached
    /// it, before its own transform and override position (and pivot).
    const platform::Matrix* getStateMatrix(std::string_view path) const;
    const platform::Matrix* getStateMatrixByID(std::int32_t pathID) const;

    /// Copies `transform` into the path's own transform. A timeline applies
    /// it inside its own space, an image last, in the batch's space.
    void setTransform(const platform::Matrix& transform, std::string_view path = "");
    void setTransformByID(const platform::Matrix& transform, std::int32_t pathID);
    const platform::Matrix* getTransform(std::string_view path = "") const;
    const platform::Matrix* getTransformByID(std::int32_t pathID) const;
    /// Keeps `position` itself: later changes count at the next drawing. It
    /// puts a timeline's origin, or an image's pivot, at that point of the
    /// batch's space. Null removes the override.
    void setOverridePosition(std::shared_ptr<const platform::Point> position,
                             std::string_view path = "");
    void setOverridePositionByID(std::shared_ptr<const platform::Point> position,
                                 std::int32_t pathID);
    std::shared_ptr<const platform::Point> getOverridePosition(std::string_view path = "") const;
    std::shared_ptr<const platform::Point> getOverridePositionByID(std::int32_t pathID) const;
    void setVisible(bool visible, std::string_view path = "");
    void setVisibleByID(bool visible, std::int32_t pathID);
    bool getVisible(std::string_view path = "") const;
    bool getVisibleByID(std::int32_t pathID) const;
    /// Draws `mesh` in an image's place, with the image's final matrix. While
    /// any swap mesh is set the batch is rebuilt at every render, so a mesh
    /// whose vertices move is drawn as it is now.
    void setSwapMesh(std::shared_ptr<const platform::gpu::Mesh> mesh, std::string_view path = "");
    void setSwapMeshByID(std::shared_ptr<const platform::gpu::Mesh> mesh, std::int32_t pathID);
    /// Called whenever a drawing reaches the path, after what lies below it;
    /// kept for the path id even while no state holds it.
    void setDrawInterrupt(DrawInterrupt interrupt, std::string_view path = "");
    void setDrawInterruptByID(DrawInterrupt interrupt, std::int32_t pathID);

    /// Shows `value` on a number clip: frames 1 to 4 pick the digit places,
    /// children "units", "tens", "hundreds" and "thousands" show the digits.
    void setNumber(std::int32_t value, std::string_view path);
    /// Each referencable child of the current frame, in drawing order, as its
    /// path without the first path.size() characters; nullopt without a timeline.
    std::optional<std::vector<std::string>> getChildrenNames(std::string_view path) const;

private:
    friend class KinePlayerController;

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    /// A state the advance walk is to visit, with the generation it had.
    struct Visit {
        KinePlayerTimelineState* state;
        std::uint32_t generation;
    };

    void adoptClip(KineClipPtr clip);
    bool gotoFrame(KinePlayerTimelineState* state, std::int32_t frame, bool play, bool force);
    bool gotoLabel(KinePlayerTimelineState* state, std::string_view label, bool play, bool force);
    bool gotoRandom(KinePlayerTimelineState* state, bool play, bool force);
    void moveTo(KinePlayerTimelineState* state, std::int32_t frame);
    const KineTimeline& timelineOf(const KinePlayerTimelineState& state) const;

    void refreshFromRoot();
    void updateTimelineState(std::int32_t timelineID, std::int32_t pathID, bool referencable);
    void reachImage(const KineLayer& layer);
    void disposeTimelineState(KinePlayerTimelineState* state);
    void disposeImageState(KinePlayerImageState* state);

    /// Advances one state; false when a listener destroyed or deleted the player.
    bool advance(KinePlayerTimelineState* state, double timeStep, const bool& alive);
    void sweep();

    /// Each returns false when a draw interrupt changed the state tree (or
    /// destroyed the player), so the drawing stops; the next render redoes it.
    bool renderTimeline(std::int32_t timelineID, std::int32_t pathID, const platform::Matrix& w,
                        bool referencable);
    bool renderImage(const KineLayer& layer, const platform::Matrix& m);
    bool callDrawInterrupt(std::int32_t pathID);

    bool isReferencableID(std::int32_t pathID) const { return pathID >= 0 && pathID < _pathCount; }

    KineClipPtr _kineClip;
    bool _loaded = false;
    std::shared_ptr<const ImageList> _imageList;
    /// The list the drawing under way started with; `render` keeps it alive.
    const ImageList* _drawnImages = nullptr;
    std::unordered_map<std::string, std::int32_t, StringHash, std::equal_to<>> _pathIDLookup;
    std::int32_t _pathCount = 0;
    std::int32_t _highestRef = 0;
    std::int32_t _highestNonRef = 0;
    std::vector<KinePlayerTimelineState*> _kineDisplayListTimeline;
    std::vector<KinePlayerImageState*> _kineDisplayListImage;
    std::vector<KinePlayerTimelineState*> _kineDisplayListNonRefTimeline;
    std::vector<KinePlayerImageState*> _kineDisplayListNonRefImage;
    KinePlayerTimelineState* _timelineStatesList = nullptr;
    KinePlayerImageState* _imageStatesList = nullptr;
    bool _isDisplayListDirty = false;
    bool _doneFirstRender = false;
    std::vector<std::shared_ptr<const DrawInterrupt>> _drawInterrupts;
    platform::Matrix _identMatrix;
    platform::gpu::MeshBatch _graphic;

    KinePlayer* _nextPlayer = nullptr;
    KinePlayer* _prevPlayer = nullptr;

    /// Shared with calls in progress, which see it turn false when the
    /// player is deleted under them.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _destroyed = false;
    bool _updating = false;
    bool _rendering = false;
    /// Counts states given back to their pools, so a drawing can tell that a
    /// draw interrupt changed the tree under it.
    std::uint64_t _disposals = 0;
    std::uint64_t _renderDisposals = 0;
    std::int32_t _swapMeshes = 0;
    std::vector<Visit> _visits;
    std::string _pathScratch;
};

} // namespace framework::kine
