/*
 * Carries a hint through the steps that all kinds share: Ready stores the record and lets the
 * subclass prepare, and Finish answers the caller and returns object, record and hint to their
 * pools. The record doubles as the sign of life, so it is set before OnReady and dropped first in
 * Finish. The other helpers take a scene object and fill in its texts and icon.
 */
#include "ui/hints/CommonHint.h"

#include "core/log/Logger.h"
#include "data/resources/IconManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/hints/CommonHintPools.h"

namespace qv {

void CommonHint::Ready(std::shared_ptr<CommonHintInfo> info) {
    m_pInfo = std::move(info);
    OnReady();
}

void CommonHint::Release() {
    CommonHintTemplatePool::RecycleHintTemplate(m_eType, m_pObject, CommonHintOverType::IMMIDATE_DISABLE);
}

void CommonHint::Finish(bool answer) {
    // Taking the record out first makes a second Finish return at once, even one called from
    // inside endcallback.
    const std::shared_ptr<CommonHintInfo> info = std::move(m_pInfo);
    if (!info)
        return;
    Logger::Guard([&] { info->endcallback(answer); });
    Release();
    m_pObject = nullptr;
    CommonHintInfoPool::Release(info);
    CommonHintInstancePool::ReleaseHint(m_eType, *this); // Last: a full pool destroys the hint.
}

Handle<SceneObject> CommonHint::TakeObject(Handle<SceneObject> root) const {
    Handle<SceneObject> object = CommonHintTemplatePool::CreatHintTemplate(m_eType, root);
    if (object) {
        object->SetActive(false);
        object->SetAsLastSibling();
        // A pooled object may still have the scale of its last use, such as the 0.5 of a burst's
        // icon.
        object->SetLocalScale(1);
        object->SetPosition(Info().startpos);
    }
    return object;
}

void CommonHint::ShowText(const SceneObject& object, std::string_view path, std::string_view text) {
    if (const Handle<Text> label = Bind<Text>(object, path))
        label->SetText(text);
}

void CommonHint::ShowMessage(const SceneObject& object) const {
    if (const Handle<Text> label = object.GetInChildren<Text>(true))
        label->SetText(Info().hintmsg);
}

void CommonHint::ShowIcon(const SceneObject& object, std::string_view path) const {
    const Handle<Image> image = Bind<Image>(object, path);
    if (!image)
        return;
    // Without such a sprite it must not show the icon of its last use.
    image->SetOverrideSprite(nullptr);
    // The image stays hidden until its icon is loaded.
    image->Object().SetActive(false);
    IconManager::Instance()->LoadIcon(image, Info().spritename);
}

} // namespace qv
