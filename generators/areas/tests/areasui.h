// What the area window tests share beside the common drivers.
#pragma once

#include "tests/support/testsupport.h"

#include <QSlider>
#include <QTest>

#include <stdexcept>

namespace brelmont {

// Drags the slider's knob to `position`, as a user does with the mouse: the slider reports
// each position it passes while held down, and the last one counts.
inline void Drag(QSlider* slider, int position)
{
    if (!slider->isEnabled() || !slider->isVisible())
        throw std::runtime_error("slider cannot be moved: " + slider->objectName().toStdString());
    slider->setFocus();
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

inline void Drag(QWidget* window, const char* name, int position)
{
    Drag(Child<QSlider>(window, name), position);
}

// One step with the arrow keys.
inline void Step(QWidget* window, const char* name, Qt::Key key)
{
    QSlider* s = Child<QSlider>(window, name);
    s->setFocus();
    QTest::keyClick(s, key);
}

} // namespace brelmont
