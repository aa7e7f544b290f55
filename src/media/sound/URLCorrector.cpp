/*
 * Cleans an address by dropping outer spaces, not tabs, and turning backslashes into slashes; one
 * of spaces alone becomes empty.
 */
#include "media/sound/URLCorrector.h"

namespace tavelin {

QString URLCorrector::correct(QString url) {
    while (url.startsWith(' '))
        url.remove(0, 1);
    while (url.endsWith(' '))
        url.chop(1);
    return url.replace('\\', '/');
}

} // namespace tavelin
