/*
 * Picks the provider that text layout asks, with a function-local static as fallback.
 */
#include "engine/ui/FontProvider.h"

#include "engine/ui/FixedMetricFontProvider.h"

namespace engine {

FontProvider& FontProvider::Current() {
    static FixedMetricFontProvider standIn;
    return _current ? *_current : standIn;
}

} // namespace engine
