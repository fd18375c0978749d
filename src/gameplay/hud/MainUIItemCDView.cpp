/*
 * Fills a badge's icon and time text through handles found by child name; Release clears them, so
 * SetIcon, SetCD and a second Release then do nothing.
 */
#include "gameplay/hud/MainUIItemCDView.h"

#include "core/text/StringUtil.h"

namespace qv {

bool MainUIItemCDView::Initialize(Handle<SceneObject> pView) {
    m_pView = pView;
    m_pIcon = Bind<Image>(*pView, "itemcd_icon");
    m_pTxtCD = Bind<Text>(*pView, "itemcd_txt");
    return true;
}

void MainUIItemCDView::SetIcon(Asset<Sprite> spr) {
    if (!m_pIcon)
        return;
    m_pIcon->SetEnabled(spr != nullptr); // Without a sprite it would be a white square.
    // This moves spr away, so the null test has to come first.
    m_pIcon->SetSprite(std::move(spr));
}

void MainUIItemCDView::SetCD(int seconds) {
    if (m_pTxtCD)
        m_pTxtCD->SetText(StringUtil::FormatMinuteTime(seconds));
}

void MainUIItemCDView::Release() {
    if (m_pView)
        m_pView->Destroy();
    *this = {};
}

} // namespace qv
