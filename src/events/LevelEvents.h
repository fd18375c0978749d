#pragma once

// What happens on the play field. A `MapId` is a level's `level_id`; depths are whole metres.

#include "engine/base/Math.h"

#include <memory>

namespace qv {

struct Buried_itemCfg;

/// A level's map has come on screen.
struct EnterSceneMapEvent {
    int MapId = 0;
};

/// A level's map has left the screen.
struct ExitSceneMapEvent {
    int MapId = 0;
};

/// The hook has closed on a buried item, and is about to pull.
struct HookCatchBuryItemEvent {
    int buryid = 0;
    Vec3 pos; ///< In the world.
};

/// A pull has ended, with or without a catch; the catch is not scored yet.
struct RopeGrapCompletedEvent {};

/// A pulled-in item has been scored.
struct CollectBuryItemEvent {
    int MapId = 0;
    std::shared_ptr<const Buried_itemCfg> itemCfg;
    int Num = 0; ///< Always 1.
    Vec3 pos;    ///< In the world.
};

/// A missile has blown up the item on the hook.
struct BuriedItemBlastedEvent {
    int burideitemid = 0; ///< Its `bury_id`.
};

/// The player has tapped the item that the guide highlights.
struct BuriedItemClickEvent {
    int burideitemid = 0; ///< Its `bury_id`.
};

/// An item of a kind that the level asks for has been collected.
struct LevelTargetChangeEvent {
    int BuryId = 0;
    int Num = 0; ///< How many count so far.
};

/// A level's targets are met; once for each map.
struct LevelTargetCompletedEvent {
    int MapId = 0;
};

/// A map has no items left.
struct LevelCleanupEvent {
    int MapId = 0;
};

/// The game moves on to another level by itself.
struct LevelAutoForwardEvent {
    int MapId = 0;
};

/// The machine starts drilling down.
struct LevelDepthMoveStartEvent {};

/// The scene was set up or has scrolled; often with the same depth as the last time.
struct LevelDepthChangedEvent {
    int Depth = 0;
};

/// The machine has reached its new depth.
struct LevelDepthMoveEndEvent {
    int moveDepth = 0; ///< Since the game was entered, not since the last level.
};

/// The machine is deeper than ever before.
struct MoveDownDepthEvent {
    int depth = 0;
};

} // namespace qv
