#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The shared block through which a second copy of the program hands its argument to the
// running one: 2,560 bytes of POSIX shared memory holding one NUL-terminated string. Only this
// user may open it (mode 0600, and a block owned by anyone else is refused).
class HandoverBlock {
public:
    static constexpr int kSize = 2560;

    // The name of this user's block: "/PARAVEL_MAP_FILE-<uid>". Shared-memory names are
    // machine-wide, so two users of one machine need one each.
    static QString defaultName();

    explicit HandoverBlock(QString name = defaultName());

    // The sender: creates or opens the block and writes the text, cut to 2,559 bytes.
    bool write(const QByteArray& text) const;
    // The receiver: the text in the block; false when the block cannot be opened.
    bool read(QByteArray* text) const;
    void remove() const;

private:
    QString name_;
};

}  // namespace platform
