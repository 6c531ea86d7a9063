/*
 * Reports settings-file problems once per key and holds texts until a sink exists. report records
 * the key in reported_ under the mutex, then either queues the text in held_ or calls a copy of
 * the sink outside the lock; setSink drains held_ the same way. written clears only a file's write
 * key, so a later write failure is said again, while a read key stays for the run.
 */
#include "settings/FileProblems.h"

#include "settings/SettingsTexts.h"

#include <QDir>

namespace settings {

void FileProblems::setSink(Sink sink)
{
    QStringList held;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sink_ = std::move(sink);
        if (!sink_)
            return;  // texts wait for the next sink
        held.swap(held_);
        // The parameter was moved from above; it gets a copy back so the held texts go out after
        // the lock is released, and a sink that reports again does not block on mutex_.
        sink = sink_;
    }
    for (const QString& text : held)
        sink(text);
}

void FileProblems::readFailed(const QString& file, const QString& reason)
{
    report(QStringLiteral("read ") + file,
           settingsText(kCannotRead)
               .arg(QDir::toNativeSeparators(file), reason));
}

void FileProblems::writeFailed(const QString& file, const QString& reason)
{
    {
        // A file that could not be read was never going to be written: said already.
        std::lock_guard<std::mutex> lock(mutex_);
        if (reported_.contains(QStringLiteral("read ") + file))
            return;
    }
    report(QStringLiteral("write ") + file,
           settingsText(kCannotSave)
               .arg(QDir::toNativeSeparators(file), reason));
}

void FileProblems::written(const QString& file)
{
    std::lock_guard<std::mutex> lock(mutex_);
    reported_.remove(QStringLiteral("write ") + file);
}

void FileProblems::report(const QString& key, const QString& text)
{
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (reported_.contains(key))
            return;
        reported_.insert(key);
        if (!sink_) {
            held_ << text;
            return;
        }
        sink = sink_;
    }
    sink(text);
}

}  // namespace settings
