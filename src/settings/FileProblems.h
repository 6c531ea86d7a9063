#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

namespace settings {

// Tells the user when a settings file cannot be read or written: when it happens, naming the
// file and the reason. Each file is reported once: an unreadable file once a run, a file that
// keeps refusing writes again only after a write to it has succeeded in between. Texts that
// arrive before a sink is set are held and handed over when it is. May be called from the
// background save's thread; the sink is called on the thread that reports.
class FileProblems {
public:
    using Sink = std::function<void(const QString& text)>;

    void setSink(Sink sink);

    void readFailed(const QString& file, const QString& reason);
    void writeFailed(const QString& file, const QString& reason);
    void written(const QString& file);
    // Any other text about a file the program keeps (said once).
    void tell(const QString& text) { report(text, text); }

private:
    void report(const QString& key, const QString& text);

    std::mutex mutex_;
    Sink sink_;
    QSet<QString> reported_;
    QStringList held_;
};

}  // namespace settings
