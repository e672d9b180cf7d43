#include "cli/TextInput.h"

#include "text/CodePointText.h"
#include "text/DefaultFont.h"
#include "text/HexFont.h"
#include "text/TextPattern.h"
#include "text/TextRenderer.h"

namespace TextInput {

std::string fontPath(const ExportOptions& options)
{
    return options.fontPath.empty() ? DefaultFont::find() : options.fontPath;
}

void makePattern(const ExportOptions& options, const std::string& fontPath, Export::StreamPattern& pattern,
                 std::ostream& warnings)
{
    HexFont font(fontPath);
    const TextRenderer::Rendered rendered = TextRenderer::render(options.input, font, options.spacing);
    pattern.width = TextPattern::make(rendered, pattern.grid);
    if (!rendered.missing.empty())
        warnings << "tavix-export: warning: " << fontPath << " has no glyph for "
                 << CodePointText::list(rendered.missing, ", ") << "; drawn as U+FFFD (blank when it has none)\n";
}

} // namespace TextInput
