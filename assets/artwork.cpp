#include "artwork.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
void vilkaraInitArtwork() {
    Q_INIT_RESOURCE(vilkara_art);
}
