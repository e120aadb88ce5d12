#include "services/GooglePlayMessage.h"

#include "engine/core/KeyValueStore.h"

namespace UITemplate {

bool GooglePlayMessage::GooglePlayMessageShowed() {
    return engine::KeyValueStore::Current().GetInt("GooglePlayMessageShowed", 0) == 1;
}

} // namespace UITemplate
