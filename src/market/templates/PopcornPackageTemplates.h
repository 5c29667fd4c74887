// The flavours' market packages ("Popcorns/<name>"): a striped popcorn box in the flavour's
// colours, standing on its bottom edge.
#pragma once

namespace popshop {

void RegisterPopcornPackageTemplates();

}  // namespace popshop
