#include "app/usersettings.h"

#include <QSettings>

namespace brelmont {

std::unique_ptr<QSettings> UserSettings()
{
    // Named explicitly: the application name ("Tivvo'S Brelmont") is no file name.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brelmont"),
                                       QStringLiteral("brelmont"));
}

} // namespace brelmont
