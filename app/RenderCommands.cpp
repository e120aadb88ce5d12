/*
 * Registers two commands that read from the rendering backend. The handlers keep a reference to
 * it, so it must outlive their use.
 */
#include "app/RenderCommands.h"

#include "app/Driver.h"
#include "engine/platform/Backend.h"
#include "engine/platform/MemoryFigures.h"

void RegisterRenderCommands(Driver& driver, engine::platform::Backend& backend) {
    driver.Register("screenshot", [&backend](const Driver::Json& request) {
        const std::string file = RequireString(request, "file");
        // An empty name is refused before the backend is asked to draw.
        if (file.empty()) throw DriverError("\"file\" must not be empty");
        // Capture reports failure only as false, so the message points to the log for the cause.
        if (!backend.Capture(file)) throw DriverError("cannot write " + file + " (the log says why)");
        return Driver::Json{{"file", file}, {"width", backend.Width()}, {"height", backend.Height()}};
    });
    driver.Register("memory", [&backend](const Driver::Json&) {
        const auto figures = engine::platform::MemoryFigures::Now(backend);
        return Driver::Json{{"heapInUse", figures.HeapInUse}, {"storeBytes", figures.StoreBytes},
                            {"fontFaces", figures.FontFaces}, {"glyphPages", figures.GlyphPages}};
    });
}
