/*
 * Packs each XML table by masking it, compressing the result and putting a header with sizes and
 * checksums in front.
 */
#include "content/tables/TableStep.h"

#include "data/pack/ResPacker.h"
#include "engine/base/Gzip.h"

namespace qv {

std::string PackTable(const std::string& content) {
    const std::string payload = Gzip::Pack(SimpleGZPacker::Mask(content));

    ResPacker::ResHeader header;
    ResPacker::MAGIC.copy(header.Magic.data(), header.Magic.size());
    header.Version = static_cast<int32_t>(ResPacker::EResVersion::EM_SIMPLE_GZ_PACK);
    // The size of the content before packing; PayloadSize is what actually follows the header.
    header.Size = static_cast<int32_t>(content.size());
    header.PayloadSize = static_cast<int32_t>(payload.size());
    header.PayloadCheckSum = ResPacker::CalcCheckSum(payload, 0);
    // Computed from the header itself, so it comes after the other fields are set.
    header.CheckSum = ResPacker::CalcHeadCheckSum(header);

    std::string file;
    header.Write(file);
    return file + payload;
}

void BuildTables(StepContext& context) {
    const std::string folder = "content/tables";
    for (const std::string& file : context.List(folder, ".xml"))
        context.outputs["text/xml/" + AssetPath(file, folder)] = PackTable(context.Read(file));
}

} // namespace qv
