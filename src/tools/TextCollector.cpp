/*
 * Runs the Simple Text Collector window. The window is built on its first toggle, and its text is
 * loaded from the settings folder on a worker thread. When the window closes, keep() stores its
 * rectangle in the settings and writes the text. This write happens in the background, or at once
 * when the program is closing.
 */
#include "tools/TextCollector.h"

#include "command/CommandIds.h"
#include "platform/AtomicFile.h"
#include "settings/SettingsStore.h"
#include "tools/FileWork.h"
#include "tools/ToolTexts.h"
#include "tools/ToolWindow.h"
#include "tools/ToolWindowPlace.h"

#include <QFile>
#include <QLayout>
#include <QPlainTextEdit>

namespace tools {

namespace {

bool writeText(const QString& path, const QByteArray& text)
{
    return platform::writeFileAtomically(path, text.constData(), std::size_t(text.size()));
}

}  // namespace

TextCollector::TextCollector(QWidget* mainWindow, settings::SettingsStore& store, QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), store_(store)
{
    commands_.add({{cmd::Collector, [this] { toggle(); }, {}}});
}

TextCollector::~TextCollector()
{
    // window_ is a QPointer and is null if the main window has already destroyed it.
    delete window_;
}

QWidget* TextCollector::window() const
{
    return window_;
}

QString TextCollector::filePath() const
{
    return store_.paths().settingsDir + QStringLiteral("SaveText.txt");
}

void TextCollector::toggle()
{
    if (window_) {
        if (window_->isVisible())
            window_->close();
        else
            window_->show();
        return;
    }
    window_ = new ToolWindow(mainWindow_);
    window_->setWindowTitle(toolText(kCollector));
    window_->resize(180, 140);
    edit_ = new QPlainTextEdit(window_);
    edit_->setAcceptDrops(true);
    window_->layout()->addWidget(edit_);
    const settings::Settings& v = store_.values();
    ToolWindowPlace::apply(*window_, v.collectTop, v.collectLeft, v.collectWidth, v.collectHeight);
    // Closing the window saves its place and text without waiting.
    window_->onClose = [this] { keep(false); };
    const QString path = filePath();
    // A file that cannot be read leaves the pad empty.
    offThread<QString>(
        this,
        [path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        },
        [this](const QString& text) {
            // Text typed or dropped before the file arrives is not overwritten by it.
            if (edit_ && edit_->document()->isEmpty())
                edit_->setPlainText(text);
            emit loaded();
        });
    window_->show();
}

void TextCollector::closingDown()
{
    // Only a shown window has unsaved text; a hidden one was already kept when it closed.
    if (window_ && window_->isVisible())
        keep(true);
}

void TextCollector::keep(bool wait)
{
    const QRect r = window_->geometry();
    store_.set(&settings::Settings::collectTop, r.top());
    store_.set(&settings::Settings::collectLeft, r.left());
    store_.set(&settings::Settings::collectWidth, r.width());
    store_.set(&settings::Settings::collectHeight, r.height());
    const QString text = edit_ ? edit_->toPlainText() : QString();
    // The rectangle is always stored, but an empty pad leaves the file alone.
    if (text.isEmpty())
        return;
    const QString path = filePath();
    const QByteArray bytes = text.toUtf8();
    if (wait) {
        // The program is closing: nothing is left to a worker that may not get to run.
        emit written(writeText(path, bytes));
        return;
    }
    offThread<bool>(this, [path, bytes] { return writeText(path, bytes); }, [this](bool ok) { emit written(ok); });
}

}  // namespace tools
