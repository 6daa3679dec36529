#include "generators/loops/loopaxispanel.h"

#include "generators/common/dialogkit.h"
#include "base/qtext.h"
#include "generators/common/sliderpair.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

namespace brelmont {

namespace {

constexpr int kFirstRotation = 3;

const char* const kStartCaptions[6] = {"X:", "Z:", "Y:", "X:", "Y:", "Z:"};
const char* const kStepCaptions[6] = {"Delta X:", "Delta Z:", "Delta Y:", "X- axis", "Y- axis", "Z axis"};

QLabel* Heading(QWidget* parent, const QString& text, bool wrap = false)
{
    QLabel* l = MakeLabel(parent, text);
    l->setWordWrap(wrap);
    return l;
}

QLineEdit* NumberEdit(QWidget* parent, const char* name)
{
    QLineEdit* e = MakeEdit(parent, name, QStringLiteral("0"));
    e->setMaximumWidth(64);
    return e;
}

// The scale under a slider: its minimum at the left end, 0 in the middle, its maximum at
// the right end, so it stays in place however wide the slider is.
QWidget* Scale(QWidget* parent, int limit)
{
    auto* scale = new QWidget(parent);
    auto* row = new QHBoxLayout(scale);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(MakeLabel(scale, QStringLiteral("-") + QString::number(limit)));
    row->addStretch(1);
    row->addWidget(MakeLabel(scale, QStringLiteral("0")));
    row->addStretch(1);
    row->addWidget(MakeLabel(scale, QStringLiteral("+") + QString::number(limit)));
    return scale;
}

} // namespace

LoopAxisPanel::LoopAxisPanel(QWidget* parent, const LoopPanelTexts& texts,
                             const std::array<LoopAxisNames, 6>& names)
    : box_(new QGroupBox(texts.title, parent))
{
    auto* outer = new QVBoxLayout(box_);
    if (!texts.instructions.isEmpty())
        outer->addWidget(Heading(box_, texts.instructions, true));

    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    // Columns: start caption, start edit, start slider, step caption, step edit, step slider, box.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
    int row = 0;
    for (int a = 0; a < 6; ++a) {
        const bool rotation = a >= kFirstRotation;
        if (a == 0 || a == kFirstRotation) {
            grid->addWidget(Heading(box_, rotation ? texts.rotationStart : texts.displacementStart), row, 0, 1, 3);
            grid->addWidget(Heading(box_, rotation ? texts.rotationStep : texts.displacementStep), row, 3, 1, 4);
            ++row;
        }
        const int limit = rotation ? 360 : 1000;
        LoopAxisControls& c = axes_[static_cast<std::size_t>(a)];
        const LoopAxisNames& n = names[static_cast<std::size_t>(a)];
        c.startEdit = NumberEdit(box_, n.startEdit);
        c.startBar = MakeTrackBar(box_, n.startBar, -limit, limit, 0);
        c.stepEdit = NumberEdit(box_, n.stepEdit);
        c.stepBar = MakeTrackBar(box_, n.stepBar, -limit, limit, 0);
        c.reversed = MakeCheckBox(box_, n.reversed, texts.reversedCaption);
        PairSlider(c.startEdit, c.startBar);
        PairSlider(c.stepEdit, c.stepBar);
        grid->addWidget(MakeLabel(box_, QString::fromLatin1(kStartCaptions[a])), row, 0);
        grid->addWidget(c.startEdit, row, 1);
        grid->addWidget(c.startBar, row, 2);
        grid->addWidget(MakeLabel(box_, QString::fromLatin1(kStepCaptions[a])), row, 3);
        grid->addWidget(c.stepEdit, row, 4);
        grid->addWidget(c.stepBar, row, 5);
        grid->addWidget(c.reversed, row, 6);
        ++row;
        if (a == 2 || a == 5) {
            grid->addWidget(Scale(box_, limit), row, 2);
            grid->addWidget(Scale(box_, limit), row, 5);
            ++row;
        }
    }
}

LoopAxes LoopAxisPanel::values() const
{
    auto read = [this](int a) {
        const LoopAxisControls& c = axes_[static_cast<std::size_t>(a)];
        return LoopAxis{c.startBar->value(), c.stepBar->value(), c.reversed->isChecked()};
    };
    return LoopAxes{read(0), read(1), read(2), read(3), read(4), read(5)};
}

void LoopAxisPanel::switchCommand(const QString& command)
{
    const std::optional<LoopCommand> form = LoopCommandOf(U(command));
    if (!form)
        return;
    // Values first, then the boxes (whose handlers may read the values), then the enabling.
    for (LoopAxisControls& c : axes_) {
        c.startBar->setValue(0);
        c.startEdit->setText(QStringLiteral("0"));
        c.stepBar->setValue(0);
        c.stepEdit->setText(QStringLiteral("0"));
    }
    for (LoopAxisControls& c : axes_)
        c.reversed->setChecked(false);
    const bool displacements = *form == LoopCommand::TransformCall;
    for (int a = 0; a < kFirstRotation; ++a) {
        LoopAxisControls& c = axes_[static_cast<std::size_t>(a)];
        for (QWidget* w : {static_cast<QWidget*>(c.startEdit), static_cast<QWidget*>(c.startBar),
                           static_cast<QWidget*>(c.stepEdit), static_cast<QWidget*>(c.stepBar),
                           static_cast<QWidget*>(c.reversed)})
            w->setEnabled(displacements);
    }
    for (int a = kFirstRotation; a < 6; ++a) {
        LoopAxisControls& c = axes_[static_cast<std::size_t>(a)];
        for (QWidget* w : {static_cast<QWidget*>(c.startEdit), static_cast<QWidget*>(c.startBar),
                           static_cast<QWidget*>(c.stepEdit), static_cast<QWidget*>(c.stepBar),
                           static_cast<QWidget*>(c.reversed)})
            w->setEnabled(true);
    }
}

} // namespace brelmont
