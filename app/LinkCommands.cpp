/*
 * Turns what the device recorded of opened links and shares into one answer, giving each share as
 * its text and file path.
 */
#include "app/LinkCommands.h"

#include "app/Driver.h"
#include "engine/core/Device.h"

void RegisterLinkCommands(Driver& driver) {
    driver.Register("links", [](const Driver::Json&) {
        Driver::Json shares = Driver::Json::array();
        for (const auto& share : engine::Device::TakeShares())
            shares.push_back({{"text", share.Text}, {"file", share.FilePath}});
        return Driver::Json{{"opened", engine::Device::TakeOpenedUrls()}, {"shares", shares}};
    });
}
