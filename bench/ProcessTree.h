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

// Proportional set size of one process, in kB.
inline double pssKb(pid_t pid)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

// The same for the tree.
inline double treePssKb(pid_t root)
{
    double total = 0;
    for (pid_t pid : processTree(root))
        total += pssKb(pid);
    return total;
}

// CPU time used so far by one process or thread, in nanoseconds: the scheduler's own count, which
// sees the short wake-ups of an idle page that the clock-tick figures of /proc/PID/stat round
// away or charge whole.
inline long long cpuNs(const QString& procPath)
{
    QFile schedstat(procPath + "/schedstat");
    if (!schedstat.open(QIODevice::ReadOnly))
        return 0;
    return schedstat.readAll().split(' ').value(0).toLongLong();
}

inline long long cpuNs(pid_t pid)
{
    return cpuNs(QStringLiteral("/proc/%1").arg(pid));
}

// The same for all the processes of the tree.
inline long long treeCpuNs(pid_t root)
{
    long long total = 0;
    for (pid_t pid : processTree(root))
        total += cpuNs(pid);
    return total;
}

// CPU time of every thread of the tree, keyed by "pid/tid", with the thread's name.
struct ThreadCpu {
    QString name;
    long long ns = 0;
};

inline QHash<QString, ThreadCpu> treeThreadCpu(pid_t root)
{
    QHash<QString, ThreadCpu> out;
    for (pid_t pid : processTree(root)) {
        const QString dir = QStringLiteral("/proc/%1/task").arg(pid);
        for (const QString& tid : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(dir + "/" + tid + "/comm");
            comm.open(QIODevice::ReadOnly);
            out.insert(QString::number(pid) + "/" + tid,
                       {QString::fromUtf8(comm.readAll().trimmed()), cpuNs(dir + "/" + tid)});
        }
    }
    return out;
}

}  // namespace bench
