/*
 * Feeds arbitrary bytes to the ACIS mesher and, when that answers a block, parses the same bytes
 * again to draw isolines and edges into a recorder.
 */
#include "acis/render/brep/handles.h"
#include "acis/render/renderer.h"
#include "tests/acis/render/recorded_draw.h"
#include "zkxfiles/zkxfiles.h"

using namespace zkx;

namespace {

/// The entry point draws only meshes.
void drawLines(std::string satText)
{
    // The renderer is given the addresses of brep and settings, so both are declared before it and
    // outlive it.
    OdBrBrep brep;
    brep.setFromSat(std::move(satText));
    const TessellationSettings settings;
    OdAcisRendererImpl renderer;
    renderer.setModel(&brep);
    renderer.setSettings(&settings);
    test::RecordedWorldDraw draw;
    renderer.draw(draw, kDrawIsolines | kDrawEdges);
}

} // namespace

/// Takes text and binary save data alike.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (ZkxGlobal block = ACISDataToProxy(bytes, static_cast<std::int32_t>(size))) {
        zkxGlobalFree(block);
        drawLines({bytes, bytes + size});
    }
    return 0;
}
