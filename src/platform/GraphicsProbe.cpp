/*
 * Decides whether the machine draws in software. It matches OpenGL's renderer text against known
 * processor rasterisers and looks for --disable-gpu among the engine flags and arguments. It reads
 * that renderer text from a throw-away context made current on an offscreen surface.
 */
#include "platform/GraphicsProbe.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>

#include <algorithm>

namespace platform {

bool isSoftwareRenderer(const QString& renderer)
{
    if (renderer.trimmed().isEmpty())
        return true;
    // Mesa's rasterisers (llvmpipe, softpipe, the old swrast) and Chromium's SwiftShader.
    for (const char* name : {"llvmpipe", "softpipe", "software rasterizer", "swiftshader"})
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    return false;
}

bool engineDrawsInSoftware(const QStringList& arguments, const QString& engineFlags)
{
    // The engine takes its switches with one dash or two.
    const auto named = [](const QString& arg) {
        return arg == QLatin1String("--disable-gpu") || arg == QLatin1String("-disable-gpu");
    };
    // Split on any run of white space; the match is exact, so "--disable-gpu-compositing" does not
    // count.
    const QStringList flags = engineFlags.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return std::any_of(arguments.begin(), arguments.end(), named) || std::any_of(flags.begin(), flags.end(), named);
}

QString openGlRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    // The surface takes the context's format so the two can be bound; if either step fails the
    // renderer text is empty, which isSoftwareRenderer treats as software.
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const auto* text = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = text ? QString::fromLatin1(text) : QString();
    context.doneCurrent();
    return renderer;
}

}  // namespace platform
