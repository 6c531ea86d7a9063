/*
 * Puts window.external into every main-frame document from its creation, with the whole channel
 * built at once instead of on the first call. The channel, the channel library and a relay script
 * go into the application world, and the object pages call goes into the main world, all injected
 * at document creation. A call becomes a "paravel-external" document event; the relay parses it,
 * keeps only the two method names, turns each argument into a string and sends it with its own
 * location.origin to the registered object. Calls made before the channel connects are queued in
 * the relay.
 */
#include "page/ExternalObjectScripts.h"

#include "page/ExternalObject.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace page {

namespace {

// Every script here runs at document creation and never in frames; `world` decides whether the
// page's scripts can reach it.
QWebEngineScript mainFrameScript(const QString& name, QWebEngineScript::ScriptWorldId world, const QString& source)
{
    QWebEngineScript script;
    script.setName(name);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(source);
    return script;
}

// An empty string when the resource cannot be opened.
QString webChannelLibrary()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

void installExternalObject(QWebEnginePage* page, ExternalObject* object)
{
    // The channel is the page's child and lives as long as the page.
    auto* channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("paravelExternal"), object);
    page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    page->scripts().insert(mainFrameScript(QStringLiteral("paravel-webchannel"), QWebEngineScript::ApplicationWorld,
                                           webChannelLibrary()));
    page->scripts().insert(mainFrameScript(QStringLiteral("paravel-external-bridge"), QWebEngineScript::ApplicationWorld,
                                           QStringLiteral(R"JS(
(function () {
  var origin = location.origin, remote = null, waiting = [];
  function send(call) { remote[call[0]](origin, call.slice(1)); }
  new QWebChannel(qt.webChannelTransport, function (channel) {
    remote = channel.objects.paravelExternal;
    waiting.forEach(send);
    waiting = [];
  });
  document.addEventListener("paravel-external", function (e) {
    var call;
    try { call = JSON.parse(e.detail); } catch (x) { return; }
    if (!Array.isArray(call) || (call[0] !== "addFavorite" && call[0] !== "addProxy")) return;
    call = [call[0]].concat(call.slice(1).map(String));
    if (remote) send(call); else waiting.push(call);
  });
})();
)JS")));
    // The page's object only dispatches events and holds nothing of the channel, so a page script
    // can at most fire events that the relay filters and stamps with its own origin.
    page->scripts().insert(mainFrameScript(QStringLiteral("paravel-external"), QWebEngineScript::MainWorld,
                                           QStringLiteral(R"JS(
(function () {
  function call(name, args) {
    var detail = JSON.stringify([name].concat(Array.prototype.map.call(args, String)));
    document.dispatchEvent(new CustomEvent("paravel-external", { detail: detail }));
  }
  var external = {
    addFavorite: function () { call("addFavorite", arguments); },
    addProxy: function () { call("addProxy", arguments); }
  };
  external.AddFavorite = external.addFavorite;
  try { Object.defineProperty(window, "external", { value: external, configurable: true }); } catch (e) {}
})();
)JS")));
}

}  // namespace page
