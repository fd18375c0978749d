/*
 * Turns template text into a shared `Template`, read from a content source or given in memory; a
 * file that the source lacks gives null, while faulty text raises.
 */
#include "engine/scene/Template.h"

#include "engine/scene/TemplateReader.h"

namespace qv {

Asset<Template> Template::Load(const ContentSource& source, std::string_view path) {
    const std::optional<Outline> file = source.ReadOutline(TemplateReader::FileOf(path));
    return file ? std::make_shared<Template>(TemplateReader(source).ReadTemplate(*file)) : nullptr;
}

Asset<Template> Template::Parse(std::string_view text, std::string_view file) {
    return std::make_shared<Template>(TemplateReader(Resources::Content()).ReadTemplate(Outline::Parse(text, file)));
}

} // namespace qv
