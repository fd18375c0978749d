/*
 * Flattens one comma-joined id list of each guide into a single vector; a member pointer selects
 * conditions or steps.
 */
#include "data/tables/GuideCfgLoaders.h"

#include "core/text/StringUtil.h"

namespace qv {

std::vector<int> GuideNodeCfgLoader::Gather(std::string GuideCfg::*list) const {
    std::vector<int> ids;
    for (const CfgPtr<GuideCfg>& guide : m_data) {
        for (const std::string_view piece : StringUtil::Split(*guide.*list, ','))
            ids.push_back(StringUtil::ToInt(piece));
    }
    return ids;
}

} // namespace qv
