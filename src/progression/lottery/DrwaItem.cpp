/*
 * Draws the lottery screen's cells: a prize with its icon, text and frame, and a line that pairs a
 * prize with its chance.
 */
#include "progression/lottery/DrwaItem.h"

#include "data/resources/IconManager.h"

namespace qv {

void DrwaItem::SetItemInfo(std::string_view iconname, const std::string& value, bool isjackpost, bool showwithicon) {
    // Only stored here: the frame changes at the next `DeSelect`, so a cell that gets a new prize
    // needs that call afterwards.
    m_jackpost = isjackpost;
    IconManager::Instance()->LoadIcon(Manifest.imgDrwaIcon, iconname);
    Manifest.txtDrwaValve->SetText(value);
    Manifest.txtDrwaValve->SetFontSize(isjackpost ? 28 : 36);
    Manifest.imgWithdrawalImage->Object().SetActive(showwithicon);
}

void DrwaItem::DoSelect() {
    IconManager::Instance()->LoadIcon(Manifest.imgDrwaItem, "UI/Drwa/drwa_3");
}

void DrwaItem::DeSelect() {
    IconManager::Instance()->LoadIcon(Manifest.imgDrwaItem, m_jackpost ? "UI/Drwa/drwa_11" : "UI/Drwa/drwa_1");
}

void DrwaProItem::SetProbItemInfo(const std::string& msg, const std::string& prob) {
    Manifest.txtCashNum->SetText(msg);
    Manifest.txtProText->SetText(prob);
}

} // namespace qv
