#pragma once

// Figures of a process and all its descendants, read from /proc: the engine runs its pages in
// child processes, so the program's own figures alone would tell half the story.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>

#include <sys/types.h>

namespace bench {

// The process `root` and every process below it.
inline QList<pid_t> processTree(pid_t root)
{
    QHash<pid_t, pid_t> parent;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool ok = false;
        const pid_t pid = entry.toInt(&ok);
        if (!ok)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        parent.insert(pid, fields.value(1).toInt());
    }
    QList<pid_t> out;
    for (auto it = parent.begin(); it != parent.end(); ++it) {
        pid_t p = it.key();
        while (p > 1 && p != root)
            p = parent.value(p, 0);
        if (p == root)
            out << it.key();
    }
    return out;
}

// Proportional set size of the tree, in kB.
inline double treePssKb(pid_t root)
{
    double total = 0;
    for (pid_t pid : processTree(root)) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : rollup.readAll().split('\n')) {
            if (line.startsWith("Pss:"))
                total += line.mid(4).trimmed().split(' ').value(0).toDouble();
        }
    }
    return total;
}

// CPU time used so far by one process (user + system), in clock ticks.
inline long long cpuTicks(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // After the command name: state is field 3, utime field 14 and stime field 15.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// The same for all the processes of the tree.
inline long long treeCpuTicks(pid_t root)
{
    long long total = 0;
    for (pid_t pid : processTree(root))
        total += cpuTicks(pid);
    return total;
}

}  // namespace bench
