#include "atomicfile.h"

#include <QSaveFile>

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    auto failed = [&file, error] {
        if (error)
            *error = file.errorString();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    // QSaveFile buffers small writes and commit() renames even when flushing that
    // buffer hit a full disk, so the bytes are pushed out and checked here first.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        failed();
        file.cancelWriting();
        return false;
    }
    return file.commit() || failed();
}
