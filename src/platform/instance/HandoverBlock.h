#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The block through which a second copy of the program hands its argument to the running
// one: a file of 2,560 bytes mapped into memory, holding one NUL-terminated string. It lives
// in the user's private runtime folder, where no one else can create or read anything; the
// file is made with mode 0600, and one that is not a plain file of this user closed to
// others is refused.
class HandoverBlock {
public:
    static constexpr int kSize = 2560;

    // The block of the runtime folder `runtimeDir`: "<runtimeDir>/PARAVEL_MAP_FILE".
    static QString fileIn(const QString& runtimeDir);

    explicit HandoverBlock(QString path);
    const QString& path() const { return path_; }

    // The sender: creates or opens the block and writes the text, cut to 2,559 bytes at most,
    // between two UTF-8 characters.
    bool write(const QByteArray& text) const;
    // The receiver: takes the text out and clears the block, so that no address stays
    // behind. False when there is no block or it cannot be opened.
    bool take(QByteArray* text) const;
    // The running copy removes the block when it ends.
    void remove() const;

private:
    QString path_;
};

}  // namespace platform
