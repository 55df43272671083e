/*
 * Loads the built-in sources and the text sources of each shipped skin, then assembles one atlas
 * per skin through its Look. The winter look also receives the built-in sources. Errors in the
 * text sources throw from the textart loaders.
 */
#include "shippedskins.h"

#include "contrastlook.h"

#include "skin.h"
#include "skinsources.h"
#include "tiles.h"
#include "winterlook.h"

namespace shippedskins {

std::vector<Shipped> build(const QString& skinsDir) {
    const Sources builtin = loadSources(skinsDir + "/../pictures/src");
    const SkinSources winter = loadSkinSources(skinsDir + "/src/winter");
    const SkinSources contrast = loadSkinSources(skinsDir + "/src/high-contrast");
    // Each look is a temporary that lives until its assemble() call returns, which is long enough
    // because assemble returns a finished QImage.
    return {
        {"winter", skin::assemble(*winterLook(winter, builtin))},
        {"high-contrast", skin::assemble(*contrastLook(contrast))},
    };
}

}  // namespace shippedskins
