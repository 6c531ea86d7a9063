#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace favorites {

// A folder or a bookmark of the bookmark file that desktop browsers import and export (HTML
// with nested <DL> lists: <H3> names a folder, <A HREF> a bookmark).
struct BookmarkNode {
    QString title;
    QString url;          // empty for a folder
    bool folder = false;
    std::vector<BookmarkNode> children;

    bool operator==(const BookmarkNode& o) const
    {
        return title == o.title && url == o.url && folder == o.folder && children == o.children;
    }
};

struct BookmarkTree {
    BookmarkNode root;  // a folder
    int skipped = 0;    // links without an address, or with one no page can have
};

// Reads a bookmark file as written by any desktop browser: entities decoded, a bookmark
// without a title named by its address, separators dropped. Whatever does not make sense is
// skipped (and counted when it was a bookmark); unclosed lists end at the end of the file.
BookmarkTree readBookmarkFile(const QByteArray& html);

// Whether a bookmark may hold the address: web, file and about: addresses, not scripts or
// data.
bool isBookmarkAddress(const QString& url);

// The bookmark file of the tree, in UTF-8, every text escaped.
QByteArray writeBookmarkFile(const BookmarkNode& root);

}  // namespace favorites
