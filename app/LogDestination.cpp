/*
 * Sends the log to a file in the data folder, or to standard error when that fails.
 */
#include "app/LogDestination.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

void DirectLog(const Options& options) {
    // Set first, because Ensure and File work from this path.
    if (!options.DataDir.empty()) engine::DataFolder::SetPath(options.DataDir);
    const bool toFile = engine::DataFolder::Ensure() && engine::Log::WriteToFile(engine::DataFolder::File("torsigrid.log"));
    engine::Log::SetEchoToStderr(options.Verbose || !toFile);
}
