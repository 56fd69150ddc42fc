// The machine's pictures, compiled in as Qt resources under :/vilkara/ (see assets/README.md).
#pragma once

// Linking vilkara_assets already registers the resources at start-up. Calling this as well is
// harmless and makes the dependency explicit; it is safe to call more than once.
void vilkaraInitArtwork();
