#pragma once

#include <QByteArray>
#include <QString>

// A file's path for a C library that takes its paths as plain bytes (chmlib): the file system's
// own bytes on Linux (systempaths_linux.cpp); on Windows the short form of the path, which the
// system's ANSI code page can spell even where the long one holds characters it lacks
// (systempaths_windows.cpp).
namespace pomiro {

QByteArray narrowPath(const QString &path);

} // namespace pomiro
