/*
 * Builds the withdrawal screen's model from a jump link, as an opening that the player chose.
 */
#include "cash/withdraw/WithDrawalUIModel.h"

#include "core/text/StringUtil.h"

namespace qv {

std::shared_ptr<IUIModel> WithdrawJumpParser::CreateUIModel(std::string_view data) {
    int tab = 0;
    return std::make_shared<WithDrawalUIModel>(StringUtil::TryToInt(data, tab) && tab == 1, false);
}

} // namespace qv
