#pragma once

#include "gameplay/actors/ActorVisual.h"

namespace qv {

class CollimatorController;
class LevelMap;

/// The view of a buried item. It pops in when it is created, and decides whether the hook can hold it.
class BuriedItem : public ActorVisual {
public:
    /// The hook has closed on it. True when the hook now holds it.
    virtual bool OnCaught() { return true; }

    /// The map that placed it; null once that has gone, or the item has left it.
    std::shared_ptr<LevelMap> Map() const;

    // The aim marker is the child "coll", if there is one.
    void ShowCollimator();
    void HideCollimator();
    /// Blinks it for two seconds.
    void FlashCollimator();

protected:
    void OnCreate() override;

private:
    Handle<CollimatorController> m_pCollimatorController;
};

/// An item that blows up when it is caught, and takes its neighbours with it.
class MineItem final : public BuriedItem {
public:
    bool OnCaught() override;

private:
    float BlastRadius() const;
};

/// An item that walks, with a `MoveableComponent`, until it is caught.
class MoveableItem final : public BuriedItem {
public:
    bool OnCaught() override;
};

} // namespace qv
