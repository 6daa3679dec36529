// The user's own settings (window size and position, zoom, recent files): one INI file in
// the user's configuration folder ($XDG_CONFIG_HOME/brelmont/brelmont.ini, normally
// ~/.config/brelmont/brelmont.ini), never the working folder, which holds the side files.
#pragma once

#include <memory>

class QSettings;

namespace brelmont {

std::unique_ptr<QSettings> UserSettings();

} // namespace brelmont
