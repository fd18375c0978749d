/*
 * Fills a reward row with its icon and its amount; "5" shows as "+5".
 */
#include "ui/screens/CongratulationsItem.h"

#include "data/resources/IconManager.h"

namespace qv {

void CongratulationsItem::SetInfo(std::string_view icon, const std::string& rewardNum) {
    IconManager::Instance()->LoadIcon(Manifest.imgIcon, icon);
    Manifest.txtText->SetText("+" + rewardNum);
}

} // namespace qv
