#pragma once

namespace UITemplate {

// The sign-in prompt's stored answers.
class GooglePlayMessage {
public:
    // Whether the prompt has been shown and answered before ("GooglePlayMessageShowed" is 1).
    static bool GooglePlayMessageShowed();
};

} // namespace UITemplate
