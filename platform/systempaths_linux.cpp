/*
 * Encodes a path as the file system's own bytes through Qt.
 */
#include "platform/systempaths.h"

#include <QFile>

namespace pomiro {

QByteArray narrowPath(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace pomiro
