#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// What the machine draws with. Where OpenGL is only a software rasteriser (no graphics
// processor, a virtual or remote display), emulating the page views' OpenGL composition on
// the processor costs more time and memory than drawing them with Qt Quick's own software
// renderer; with a real graphics processor OpenGL stays.

// True when `renderer` (OpenGL's GL_RENDERER text) names a rasteriser that runs on the
// processor. An empty text means there is no OpenGL at all, which draws in software too.
bool isSoftwareRenderer(const QString& renderer);

// True when the engine was told to leave the graphics processor alone: --disable-gpu among
// its flags (`engineFlags`, from QTWEBENGINE_CHROMIUM_FLAGS) or the program's arguments. It then
// draws its pictures on the processor, and nothing needs OpenGL at all.
bool engineDrawsInSoftware(const QStringList& arguments, const QString& engineFlags);

// GL_RENDERER of the display's default OpenGL, or empty when none can be made current.
// Needs the application object.
QString openGlRenderer();

}  // namespace platform
