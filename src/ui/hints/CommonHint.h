#pragma once

#include "ui/hints/CommonHintInfo.h"

namespace qv {

class SceneObject;

/// One hint, from its request to its end. It is taken from `CommonHintInstancePool`, made ready, perhaps queued, and
/// shown; then it answers its caller, once, and returns itself and all that it took.
class CommonHint : public Tracked, public IRecyclable {
public:
    /// Takes its object and prepares it, still hidden.
    void Ready(std::shared_ptr<CommonHintInfo> info);
    /// Runs it to its end. One that has nothing to show ends at once.
    virtual void Show() = 0;
    /// Ends the delay before it moves, if it has one.
    virtual void StepTweenWait() {}
    /// Its scene is being left: ends it now.
    virtual void Abandon() { Finish(true); }

    void OnRecycle() override {}

    /// Whether it skips its delay.
    bool CanStepTweenWait = false;

protected:
    explicit CommonHint(CommonHintType type) : m_eType(type) {}

    virtual void OnReady() {}
    /// Gives its objects back, after the callback.
    virtual void Release();

    /// False once it has begun to end.
    bool IsLive() const { return m_pInfo != nullptr; }
    CommonHintInfo& Info() const { return *m_pInfo; }
    void Finish(bool answer);

    /// An inactive object of this hint's kind at the record's start; none when there is no template or no root.
    Handle<SceneObject> TakeObject(Handle<SceneObject> root) const;
    /// These skip what is missing.
    static void ShowText(const SceneObject& object, std::string_view path, std::string_view text);
    void ShowMessage(const SceneObject& object) const;
    void ShowIcon(const SceneObject& object, std::string_view path) const;

    const CommonHintType m_eType;
    Handle<SceneObject> m_pObject;

private:
    std::shared_ptr<CommonHintInfo> m_pInfo;
};

} // namespace qv
