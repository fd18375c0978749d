#include "data/RegisterData.h"

#include "core/files/FileUility.h"
#include "data/pack/ResPacker.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/RegisterTables.h"

namespace qv {

void RegisterData() {
    RegisterComponents<ConfigManager>();
    RegisterTables();
    FileUility::SetUnpacker(&ResPacker::Unpack);
}

} // namespace qv
