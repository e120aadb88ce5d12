/*
 * Lists the kinds of music a request can name.
 */
#pragma once

#include <cstdint>

namespace UITemplate {

enum class MusicType : std::int32_t {
    Default = 0,
};

} // namespace UITemplate
