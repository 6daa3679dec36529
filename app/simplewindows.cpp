/*
 * Fills two fixed dialogs from their constructors. The first gets little more than its title,
 * while the second stacks a picture, four labels and a button in one column. Both keep a reference
 * to the workbench they were handed, so it has to outlive them.
 */
#include "app/simplewindows.h"

#include "app/icons.h"
#include "generators/common/dialogkit.h"
#include "generators/common/workbench.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelmont {

TForm5::TForm5(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Generate Rotation II"));
}

TInfoForm::TInfoForm(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Info"), true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(AppIcon().pixmap(64, 64));
    picture->setAlignment(Qt::AlignCenter);

    auto* product = MakeLabel(this, QStringLiteral("Tivvo's Brelmont"), "Label1");
    QFont big = product->font();
    // The size is scaled from the label's own font, so a 10 point label becomes 16 points. font()
    // gives a copy here, and the change shows once setFont() hands it back.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    product->setFont(big);
    product->setAlignment(Qt::AlignCenter);
    auto* version = MakeLabel(this, QStringLiteral("Version 1.0 beta"), "Label2");
    version->setAlignment(Qt::AlignCenter);
    auto* thanks = MakeLabel(
        this, QStringLiteral("Thanks to every scenery designer who shared what they know about SCASM."), "Label3");
    thanks->setWordWrap(true);
    thanks->setAlignment(Qt::AlignCenter);
    auto* terms = MakeLabel(this,
                            QStringLiteral("This program is free to use. It comes without any warranty: "
                                           "check the generated code before you rely on it."),
                            "Label4");
    terms->setWordWrap(true);
    terms->setAlignment(Qt::AlignCenter);

    // Hiding leaves the dialog and its contents in place, ready to be shown again.
    auto* ok = MakeButton(this, "Button1", QStringLiteral("ok,ok,ok..."), [this] { hide(); });
    ok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(product);
    layout->addWidget(version);
    layout->addSpacing(8);
    layout->addWidget(thanks);
    layout->addWidget(terms);
    layout->addSpacing(8);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The layout cannot enlarge the window past this size, so longer wrapped text must still fit
    // in it.
    setFixedSize(360, 300);
}

} // namespace brelmont
