// What only the loop window tests need beside the shared drivers: the pane lines that
// generated items give, and a slider's position.
#pragma once

#include "editor/textpane.h"
#include "generators/common/simulatedcoding.h"
#include "tests/support/testsupport.h"

#include <QSlider>

namespace brelmont {

// The pane lines that generated items give: each line feed inside an item breaks the line.
inline QStringList LinesOfItems(const QStringList& items)
{
    QStringList lines;
    for (const QString& item : items)
        lines << item.split(QLatin1Char('\n'));
    return lines;
}

inline int SliderValue(QWidget* window, const char* name)
{
    return Child<QSlider>(window, name)->value();
}

} // namespace brelmont
