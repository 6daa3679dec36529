#include "base/accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTextDocumentFragment>

namespace brelmont {
namespace {

// The label's text as it is read out: plain, without the "&" of a mnemonic, without the
// blanks around it.
QString CaptionText(const QLabel* label)
{
    QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    if (!label->buddy())
        return text.simplified();
    // Only a label with a buddy turns "&x" into a mnemonic; "&&" stands for "&".
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        plain += text[i];
    }
    return plain.simplified();
}

const QLabel* AsCaption(const QLayoutItem* item)
{
    if (!item || !item->widget())
        return nullptr;
    const auto* label = qobject_cast<const QLabel*>(item->widget());
    if (!label || label->text().trimmed().isEmpty() || !label->pixmap().isNull())
        return nullptr;
    return label;
}

bool IsInputItem(const QLayoutItem* item)
{
    return item && item->widget() && IsInputControl(item->widget());
}

// The caption of the item at `index` in `layout`, or nullptr.
const QLabel* CaptionInLayout(QLayout* layout, int index)
{
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row = 0;
        QFormLayout::ItemRole role{};
        form->getItemPosition(index, &row, &role);
        if (role == QFormLayout::FieldRole)
            return AsCaption(form->itemAt(row, QFormLayout::LabelRole));
        return nullptr;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Before it in its row, passing over the controls it shares the caption with.
        QList<int> columns{column};
        for (int c = column - 1; c >= 0; --c) {
            QLayoutItem* before = grid->itemAtPosition(row, c);
            if (!before)
                continue;
            if (const QLabel* label = AsCaption(before))
                return label;
            if (!IsInputItem(before))
                break;
            columns << c;
        }
        // Right above it or above those controls; a control right above it of its own
        // kind (the second of two edits) lends it its caption.
        if (row == 0)
            return nullptr;
        for (int c : columns) {
            QLayoutItem* above = grid->itemAtPosition(row - 1, c);
            if (const QLabel* label = AsCaption(above))
                return label;
            if (c == column && IsInputItem(above) &&
                above->widget()->metaObject() == grid->itemAt(index)->widget()->metaObject())
                return CaptionInLayout(layout, grid->indexOf(above->widget()));
        }
        return nullptr;
    }
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        const bool across = box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
        for (int i = index - 1; i >= 0; --i) {
            QLayoutItem* before = box->itemAt(i);
            if (before->spacerItem())
                continue;
            if (const QLabel* label = AsCaption(before))
                return label;
            if (!across || !IsInputItem(before))
                break;
        }
        return nullptr;
    }
    return nullptr;
}

// The layout that holds `item` directly, and its index there; searched below `top`.
bool FindItem(QLayout* top, const QObject* target, QLayout** holder, int* index)
{
    for (int i = 0; i < top->count(); ++i) {
        QLayoutItem* item = top->itemAt(i);
        if (item->widget() == target || item->layout() == target) {
            *holder = top;
            *index = i;
            return true;
        }
        if (item->layout() && FindItem(item->layout(), target, holder, index))
            return true;
    }
    return false;
}

// The caption of `control`: where it stands, then where the layout around it stands, up
// to the layout of the window or group box that holds it.
const QLabel* CaptionFor(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    if (!parent || !parent->layout())
        return nullptr;
    const QObject* target = control;
    for (int depth = 0; depth < 8; ++depth) {
        QLayout* holder = nullptr;
        int index = -1;
        if (!FindItem(parent->layout(), target, &holder, &index))
            return nullptr;
        if (const QLabel* label = CaptionInLayout(holder, index))
            return label;
        // Only a control alone in its inner layout takes that layout's caption.
        int inputs = 0;
        for (int i = 0; i < holder->count(); ++i)
            inputs += IsInputItem(holder->itemAt(i)) ? 1 : 0;
        if (holder == parent->layout() || inputs > 1)
            return nullptr;
        target = holder;
    }
    return nullptr;
}

} // namespace

bool IsInputControl(const QWidget* w)
{
    // The edit inside a combo or spin box is named with it.
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget()) &&
               !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QSlider*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QRadioButton*>(w);
}

QString AccessibleNameOf(QWidget* w)
{
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text().remove(QLatin1Char('&')).trimmed();
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w)) {
        // A combo box reports its current text as its name; only a label tells what it is.
        if (!qobject_cast<QComboBox*>(w))
            return iface->text(QAccessible::Name);
    }
    return QString();
}

void NameControlsFromCaptions(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!IsInputControl(control) || !control->accessibleName().isEmpty())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && !button->text().isEmpty())
            continue; // read by its own text
        const QLabel* caption = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() == control)
                caption = label;
        if (!caption)
            caption = CaptionFor(control);
        QString name;
        if (caption) {
            name = CaptionText(caption);
            auto* label = const_cast<QLabel*>(caption);
            // A buddy turns an "&" of the caption into a mnemonic: such a caption keeps its look.
            if (!label->buddy() && label->parentWidget() == control->parentWidget() &&
                !label->text().contains(QLatin1Char('&')))
                label->setBuddy(control);
        } else if (auto* group = qobject_cast<QGroupBox*>(control->parentWidget());
                   group && !group->title().isEmpty()) {
            name = group->title().remove(QLatin1Char('&')).trimmed();
        } else {
            // A control without a caption is read by its hint, where it has one.
            name = control->toolTip().trimmed();
        }
        if (name.isEmpty())
            continue;
        control->setAccessibleName(name);
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(name);
    }
}

} // namespace brelmont
