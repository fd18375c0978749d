#pragma once

#include "engine/base/Handle.h"

#include <string>
#include <vector>

namespace qv {

/// A state of an `FSM`.
class IFSMState : public Tracked {
public:
    /// When it is added; false refuses that.
    virtual bool Initialize() { return true; }
    /// When it is removed, or the machine disposed.
    virtual void Finalise() {}
    virtual void Enter() = 0;
    virtual void Exit() {}
    /// Each tick while it is current, but for the one that entered it.
    virtual void Tick(float /*delta*/) {}
};

/// A machine of named states. A switch waits for the next tick, so it may be asked for from anywhere, a state's own
/// operations included. A failure in a state is not caught.
class FSM {
public:
    using State = std::shared_ptr<IFSMState>;

    /// A state of the same name is replaced, without being exited or finalised.
    bool AddState(std::string_view name, State state);
    /// Exits it if it is current, cancels a switch to it, and finalises it.
    void RemoveState(std::string_view name);
    State GetState(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> GetState() const {
        return std::dynamic_pointer_cast<T>(GetState(TypeName<T>()));
    }

    /// Replaces the pending switch, unless `state` is the current one.
    void RunState(State state);
    /// Makes the pending switch, or else ticks the current state.
    void Tick(float delta);
    /// Finalises every state; the current one is not exited.
    void Dispose();

private:
    struct Entry {
        std::string name;
        State state;
    };

    std::vector<Entry> m_pStates;
    State m_pCurState;
    State m_pNextState;
};

} // namespace qv
