/*
 * Puts window.external into each main-frame document and builds the channel behind it only when a
 * page first calls. The page script is inserted once in the constructor and runs at every
 * document's creation. Its calls wait there and write the mark to the console once per document.
 * EnginePage hands console messages to consoleMessage, which calls build; build makes and
 * registers the channel once and runs the bridge script in the application world. That script
 * takes the waiting calls as document events and sends them over the channel with the origin it
 * sees.
 */
#include "page/ExternalBridge.h"

#include "page/ExternalObject.h"

#include <QFile>
#include <QPointer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace page {

namespace {

// The console text that asks for the bridge. A page that writes it by chance only has the
// bridge built early.
const QString kMark = QStringLiteral("paravel-external-bridge:build");

// In the page's world: window.external, whose calls go to the document as events once the
// program's script says it listens, and wait until then.
QString pageScript()
{
    // MARK is replaced by the quoted mark after the raw string is made, and `asked` keeps the mark
    // to one per document however many calls wait.
    return QStringLiteral(R"JS(
(function () {
  // Taken before any script of the page runs, which may replace console.info.
  var ask = console.info.bind(console), waiting = [], listening = false, asked = false;
  function post(call) {
    document.dispatchEvent(new CustomEvent("paravel-external", { detail: JSON.stringify(call) }));
  }
  document.addEventListener("paravel-external-listening", function () {
    listening = true;
    waiting.forEach(post);
    waiting = [];
  });
  function call(name, args) {
    var c = [name].concat(Array.prototype.map.call(args, String));
    if (listening) { post(c); return; }
    waiting.push(c);
    if (!asked) { asked = true; ask(MARK); }
  }
  var external = {
    addFavorite: function () { call("addFavorite", arguments); },
    addProxy: function () { call("addProxy", arguments); }
  };
  external.AddFavorite = external.addFavorite;
  try { Object.defineProperty(window, "external", { value: external, configurable: true }); } catch (e) {}
})();
)JS")
        .replace(QStringLiteral("MARK"), QLatin1Char('"') + kMark + QLatin1Char('"'));
}

// In the program's world of the main frame, once per document: takes the page's calls with the
// origin this world sees and passes them over the channel.
QString bridgeScript()
{
    // When the resource cannot be opened, the library part of the script is empty.
    QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    const QString channel = library.open(QIODevice::ReadOnly) ? QString::fromUtf8(library.readAll()) : QString();
    // The paravelBridge flag stops a second run in the same document from adding a second
    // listener; connect tries every 10 ms up to 500 times, about 5 seconds, then stops; the
    // listening event makes the page script post the calls it kept.
    return channel + QStringLiteral(R"JS(
(function () {
  if (window.paravelBridge) return;
  window.paravelBridge = true;
  var origin = location.origin, remote = null, waiting = [];
  function send(call) { remote[call[0]](origin, call.slice(1)); }
  document.addEventListener("paravel-external", function (e) {
    var call;
    try { call = JSON.parse(e.detail); } catch (x) { return; }
    if (!Array.isArray(call) || (call[0] !== "addFavorite" && call[0] !== "addProxy")) return;
    call = [call[0]].concat(call.slice(1).map(String));
    if (remote) send(call); else waiting.push(call);
  });
  // The channel's transport arrives in this world beside this script, not always before it.
  (function connect(tries) {
    if (typeof qt === "undefined" || !qt.webChannelTransport) {
      if (tries > 0) setTimeout(connect, 10, tries - 1);
      return;
    }
    new QWebChannel(qt.webChannelTransport, function (channel) {
      remote = channel.objects.paravelExternal;
      waiting.forEach(send);
      waiting = [];
    });
  })(500);
  document.dispatchEvent(new Event("paravel-external-listening"));
})();
)JS");
}

}  // namespace

// A child of the page, so it goes with the page; until the first mark only the page script exists,
// not the world's channel.
ExternalBridge::ExternalBridge(QWebEnginePage* page, ExternalObject* object)
    : QObject(page), page_(page), object_(object)
{
    QWebEngineScript script;
    script.setName(QStringLiteral("paravel-external"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(pageScript());
    // Once in the page's collection, the script runs in every new document of the main frame
    // before the page's own scripts.
    page_->scripts().insert(script);
}

// Any other message gives false, so EnginePage goes on with its own handling of it, such as script
// errors.
bool ExternalBridge::consoleMessage(const QString& message)
{
    if (message != kMark)
        return false;
    // While a run of the bridge script is pending, further marks are taken but start nothing.
    if (!building_)
        build();
    return true;
}

void ExternalBridge::build()
{
    // The channel is made and registered once per bridge; later documents' marks reuse it and only
    // run the script again.
    if (!channel_) {
        channel_ = new QWebChannel(this);
        channel_->registerObject(QStringLiteral("paravelExternal"), object_);
        page_->setWebChannel(channel_, QWebEngineScript::ApplicationWorld);
    }
    building_ = true;
    // The engine may call back after the bridge has gone; the guard keeps the callback from
    // touching it then.
    QPointer<ExternalBridge> self(this);
    page_->runJavaScript(bridgeScript(), QWebEngineScript::ApplicationWorld, [self](const QVariant&) {
        if (self)
            self->building_ = false;
    });
}

}  // namespace page
