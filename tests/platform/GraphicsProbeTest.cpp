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

struct EngineCase {
    QStringList arguments;
    const char* flags;
    bool software;
};

// The switch counts in the engine's flags and among the program's arguments, with one dash or
// two, and only as a whole switch.
const EngineCase kEngineCases[] = {
    {{}, "", false},
    {{}, "--disable-gpu", true},
    {{}, "  --no-sandbox\t--disable-gpu  ", true},
    {{}, "-disable-gpu", true},
    {{"--disable-gpu"}, "", true},
    {{"http://127.0.0.1/--disable-gpu"}, "", false},
    {{}, "--disable-gpu-compositing --disable-gpu-rasterization", false},
    {{}, "--enable-gpu", false},
};

TEST(GraphicsProbe, TheEngineDrawsInSoftwareOnlyWhenToldToLeaveTheGpuAlone)
{
    for (const EngineCase& c : kEngineCases)
        EXPECT_EQ(platform::engineDrawsInSoftware(c.arguments, QString::fromLatin1(c.flags)), c.software)
            << '"' << c.flags << "\" " << c.arguments.join(' ').toStdString();
}

}  // namespace
