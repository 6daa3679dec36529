// Icons of the toolbar and menus: the desktop's theme icons where it has them, otherwise
// simple pictures drawn here, so every entry shows an icon on every desktop.
#pragma once

#include <QIcon>

namespace brelmont {

enum class ToolIcon { New, Open, Save, Exit, Cut, Copy, Paste, Help };

QIcon IconFor(ToolIcon which);
// The drawn picture of `which`, outlined in the palette's button text colour when shown.
QIcon FallbackIconFor(ToolIcon which);
// Whether `which` comes from the drawn fallback (the desktop's theme has none).
bool IsFallbackIcon(ToolIcon which);
QIcon AppIcon();

} // namespace brelmont
