#include "platform/systempaths.h"

#include <QDir>
#include <string>
#include <windows.h>

namespace pomiro {

QByteArray narrowPath(const QString &path)
{
    const std::wstring wide = QDir::toNativeSeparators(path).toStdWString();
    // The short form exists only for a file that exists, and only where the volume keeps short
    // names; otherwise the long form is the best there is.
    const DWORD needed = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (needed > 0) {
        std::wstring shortPath(needed, L'\0');
        const DWORD written = GetShortPathNameW(wide.c_str(), shortPath.data(), needed);
        if (written > 0 && written < needed) {
            shortPath.resize(written);
            return QString::fromStdWString(shortPath).toLocal8Bit();
        }
    }
    return QString::fromStdWString(wide).toLocal8Bit();
}

} // namespace pomiro
