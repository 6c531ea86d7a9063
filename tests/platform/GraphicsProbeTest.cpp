#include "platform/GraphicsProbe.h"

#include <gtest/gtest.h>

namespace {

struct RendererCase {
    const char* renderer;
    bool software;
};

// GL_RENDERER texts as drivers print them. Hardware drivers that were built with LLVM name it
// too, and must not be taken for the software rasteriser.
const RendererCase kRenderers[] = {
    {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
    {"softpipe", true},
    {"Software Rasterizer", true},
    {"Google SwiftShader", true},
    {"", true},
    {"   ", true},
    {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
    {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
    {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
    {"virgl (AMD Radeon RX 580)", false},
    {"SVGA3D; build: RELEASE;  LLVM;", false},
};

TEST(GraphicsProbe, OnlyRasterisersOnTheProcessorCountAsSoftware)
{
    for (const RendererCase& c : kRenderers)
        EXPECT_EQ(platform::isSoftwareRenderer(QString::fromLatin1(c.renderer)), c.software) << '"' << c.renderer << '"';
}

}  // namespace
