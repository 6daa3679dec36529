#include "generators/library/libraryobjectdialog.h"

#include "base/errors.h"
#include "base/guard.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/localenumbers.h"
#include "generators/common/numberforms.h"
#include "generators/common/sidefile.h"
#include "generators/common/sidefiles_ui.h"
#include "generators/common/sliderpair.h"
#include "generators/common/workbench.h"
#include "generators/common/writetosource.h"
#include "generators/library/objectcatalogue.h"
#include "generators/library/objectcataloguedialog.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>

namespace brelmont {

namespace {

const QString kPersonalIdFileName = QString::fromLatin1(kPersonalIdFile);
const QString kDefaultsFileName = QString::fromLatin1(kLibraryDefaultsFile);

void MakeRed(QLabel* label)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(pal);
}

} // namespace

TLibraryForm1::TLibraryForm1(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Libraries"));

    auto* title = MakeLabel(this, QStringLiteral("Create library"), "Label1");
    MakeRed(title);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    title->setFont(titleFont);
    auto* note = MakeLabel(this, QStringLiteral("Default values are taken from the scasm docs!"), "Label2");

    ComboBox3 = MakeCombo(this, "ComboBox3", {"0", "100"}, QStringLiteral("0"));
    ComboBox3->setToolTip(QStringLiteral("int value o to 255, normally 0 or 100"));
    TrackBar1 = MakeTrackBar(this, "TrackBar1", 0, 255, 0);
    Edit2 = MakeEdit(this, "Edit2", QStringLiteral("0"));
    Edit2->setToolTip(QStringLiteral("int, size of object in meters"));
    ComboBox1 = MakeCombo(this, "ComboBox1", {"1.0", "0.5", "0.1", "0.01", "0.001"}, QStringLiteral("1.0"));
    ComboBox1->setToolTip(QStringLiteral("scalefactor of this object"));
    ComboBox2 = MakeCombo(this, "ComboBox2", {"0x101", "0x102", "0x201", "0x203", "0x204", "0x301", "0x401", "0x501"},
                          QStringLiteral("0x401"));
    ComboBox2->setToolTip(QStringLiteral("object type, purpose unknown"));
    Edit3 = MakeEdit(this, "Edit3", QStringLiteral("MyObject"));
    Edit3->setToolTip(QStringLiteral("Up to 45 characters. Use \"\" if name contains spaces!"));
    Edit3->setAccessibleName(QStringLiteral("Object name"));
    auto* spacesLabel = MakeLabel(this, QStringLiteral("Use \" \" if name contains spaces!"), "Label7");
    MakeRed(spacesLabel);

    Edit4 = MakeEdit(this, "Edit4", QStringLiteral("0"));
    Edit5 = MakeEdit(this, "Edit5", QStringLiteral("0"));
    Edit6 = MakeEdit(this, "Edit6", QStringLiteral("0"));
    Edit7 = MakeEdit(this, "Edit7", QStringLiteral("0"));
    Button1 = MakeButton(this, "Button1", QStringLiteral("Get ID"), [this] { Button1Click(); });

    Button5 = MakeButton(this, "Button5", QStringLiteral("Fix"), [this] { Button5Click(); });
    fixLabel1_ = MakeLabel(this, QStringLiteral("Fix last byte"), "Label9");
    fixLabel2_ = MakeLabel(this, QStringLiteral("as \"personal ID\""), "Label10");
    Button6 = MakeButton(this, "Button6", QStringLiteral("Delete"), [this] { Button6Click(); });
    deleteLabel_ = MakeLabel(this, QStringLiteral("Delete personal ID"), "Label11");
    existsLabel_ = MakeLabel(this, QStringLiteral("Personal ID exists!"), "Label12");
    MakeRed(existsLabel_);

    auto* saveDefaults =
        MakeButton(this, "Button7", QStringLiteral("Save values as default"), [this] { Button7Click(); });
    auto* toCatalogue =
        MakeButton(this, "Button4", QStringLiteral("Move object ID to cataloque"), [this] { Button4Click(); });

    RichEdit1 = MakePreview(this);
    const ButtonRow buttons =
        MakeButtonRow(bench_, this, RichEdit1,
                      {.write = "Button2", .close = "Button3", .followUp = FollowUp::Regenerate, .regenerate = [this] {
                           LibraryForm1RefreshExecute();
                       }});

    auto* refresh = new QAction(this);
    refresh->setObjectName(QStringLiteral("LibraryForm1Refresh"));
    ConnectGuarded(refresh, &QAction::triggered, this, [this] { LibraryForm1RefreshExecute(); });
    addAction(refresh);

    // The power is the slider's position; the field is only a way of typing it, and a lone
    // sign typed there is answered with a message.
    PairSlider(ComboBox3->lineEdit(), TrackBar1, PairGuards::SignMessage,
               QStringLiteral("Please use unsigned values!"));
    // A typed power of 256 or more reads "255" in the field, also when the slider already
    // stands at its end and so does not write its position back.
    ConnectGuarded(ComboBox3->lineEdit(), &QLineEdit::textChanged, this, [this] { ComboBox3Change(); });
    ConnectGuarded(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    RegenerateOnChange(this, {Edit2, ComboBox1, ComboBox2, Edit3}, [this] { LibraryForm1RefreshExecute(); });

    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(this, QStringLiteral("PWR"), "Label3"), 0, 0);
    grid->addWidget(ComboBox3, 0, 1);
    grid->addWidget(TrackBar1, 0, 2, 1, 3);
    grid->addWidget(MakeLabel(this, QStringLiteral("Size in meters:"), "Label4"), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(MakeLabel(this, QStringLiteral("Scale:"), "Label5"), 2, 0);
    grid->addWidget(ComboBox1, 2, 1);
    grid->addWidget(MakeLabel(this, QStringLiteral("Type:"), "Label6"), 3, 0);
    grid->addWidget(ComboBox2, 3, 1);
    grid->addWidget(Edit3, 4, 1);
    grid->addWidget(spacesLabel, 4, 2, 1, 3);
    grid->addWidget(MakeLabel(this, QStringLiteral("Object ID :"), "Label8"), 5, 0);
    grid->addWidget(Edit4, 5, 1);
    grid->addWidget(Edit5, 5, 2);
    grid->addWidget(Edit6, 5, 3);
    grid->addWidget(Edit7, 5, 4);
    grid->addWidget(Button1, 5, 5);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 1);

    auto* personal = new QHBoxLayout;
    auto* fixText = new QVBoxLayout;
    fixText->addWidget(fixLabel1_);
    fixText->addWidget(fixLabel2_);
    personal->addWidget(Button5);
    personal->addLayout(fixText);
    personal->addWidget(existsLabel_);
    personal->addSpacing(12);
    personal->addWidget(Button6);
    personal->addWidget(deleteLabel_);
    personal->addStretch(1);
    personal->addWidget(saveDefaults);
    personal->addWidget(toCatalogue);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(note);
    layout->addLayout(grid);
    layout->addLayout(personal);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons.layout);
    resize(720, 520);

    // No personal identifier is known before the first look at its file.
    showPersonalIdState(false);
    Guarded(this, [this] { LibraryForm1RefreshExecute(); });
}

void TLibraryForm1::showPersonalIdState(bool exists)
{
    if (exists) {
        Button5->hide();
        fixLabel1_->hide();
        fixLabel2_->hide();
    } else {
        Button5->show();
        fixLabel1_->show();
        fixLabel2_->show();
    }
    existsLabel_->setVisible(exists);
    Button6->setVisible(exists);
    deleteLabel_->setVisible(exists);
}

std::optional<std::string> TLibraryForm1::personalIdInForce()
{
    auto ids = LoadSideFileIfPresent(kPersonalIdFile);
    if (!ids || ids->empty())
        return std::nullopt;
    return ids->front();
}

void TLibraryForm1::LibraryForm1RefreshExecute()
{
    if (auto ids = LoadSideFileIfPresent(kPersonalIdFile)) {
        showPersonalIdState(true);
        personalIds_ = *ids;
        if (!ids->empty())
            id_[3] = ids->front();
    } else {
        // The "Fix" controls keep their state.
        existsLabel_->hide();
        Button6->hide();
        deleteLabel_->hide();
    }

    const LibraryObjectParams p = params();
    RichEdit1->setLines(LibraryObjectLines(p));
    last_ = p;
}

LibraryObjectParams TLibraryForm1::params() const
{
    LibraryObjectParams p;
    p.power = TrackBar1->value();
    p.size = ParseInteger(U(Edit2->text()));
    p.decimalSeparator = RegionalDecimalSeparator();
    p.scale = ParseScale(U(ComboBox1->currentText()), p.decimalSeparator);
    p.type = U(ComboBox2->currentText());
    p.name = U(Edit3->text());
    p.id = id_;
    return p;
}

void TLibraryForm1::ComboBox3Change()
{
    // The pairing has already taken the text to the slider (or reported it); only a text
    // still standing in the field is looked at again.
    const QString text = ComboBox3->lineEdit()->text();
    if (text.size() < 2)
        return;
    int value = 0;
    try {
        value = ParseInteger(U(text));
    } catch (const ConversionError&) {
        return; // reported by the pairing
    }
    if (value >= 256)
        ComboBox3->lineEdit()->setText(QStringLiteral("255"));
}

void TLibraryForm1::TrackBar1Change()
{
    // The pairing has written the position into the power field.
    LibraryForm1RefreshExecute();
}

std::uint32_t TLibraryForm1::GetRandomNumber(std::uint32_t n)
{
    return ReduceDraw(DrawIdentifierNumber(), n);
}

void TLibraryForm1::Button1Click()
{
    std::array<std::uint32_t, 4> draws{};
    for (std::size_t k = 0; k < draws.size(); ++k)
        draws[k] = GetRandomNumber(kObjectIdModuli[k]);
    const ObjectId id = ObjectIdFromDraws(draws, personalIdInForce());
    QLineEdit* fields[4] = {Edit4, Edit5, Edit6, Edit7};
    for (std::size_t k = 0; k < id.size(); ++k)
        fields[k]->setText(Q(id[k]));
    id_ = id;
    Button1->setText(QStringLiteral("Change ID"));
    LibraryForm1RefreshExecute();
}

void TLibraryForm1::Button4Click()
{
    auto* catalogue = bench_.window<TObjektKatalogForm>();
    if (!catalogue)
        throw UserError("The catalogue of used object ID's is not available.");
    catalogue->showWithLine(Q(CatalogueLine(id_, last_.name)));
}

void TLibraryForm1::Button5Click()
{
    if (Edit7->text() == QLatin1String("0")) {
        ShowMessage(this, CaptionOf(this), QStringLiteral("Please generate ID first!!"));
        return;
    }
    // The list changes only once the file holds it.
    std::vector<std::string> ids = personalIds_;
    ids.insert(ids.begin(), U(Edit7->text()));
    SaveSideFile(kPersonalIdFile, ids);
    personalIds_ = std::move(ids);
    ShowMessage(this, CaptionOf(this),
                QStringLiteral("           ID saved! \n Delete the personal ID \n from drive to create \n a new one!"));
    showPersonalIdState(true);
}

void TLibraryForm1::Button6Click()
{
    // A file that stays is reported, and the personal identifier stays in force.
    RemoveSideFile(kPersonalIdFile);
    ShowMessage(this, CaptionOf(this), QStringLiteral("ID file deleted!"));
    showPersonalIdState(false);
}

void TLibraryForm1::Button7Click()
{
    SaveEntries(this, kDefaultsFileName, QStrings(LibraryDefaultLines(last_)), QStringLiteral("Default values saved!"));
}

void TLibraryForm1::FormShow()
{
    auto lines = LoadEntriesIfPresent(kDefaultsFileName);
    if (!lines)
        return;
    // A shorter file sets the fields it has lines for.
    auto set = [&](int i, auto&& apply) {
        if (i < lines->size())
            Guarded(this, [&] { apply(lines->at(i)); });
    };
    set(0, [&](const QString& t) { ComboBox3->setEditText(t); });
    set(1, [&](const QString& t) { Edit2->setText(t); });
    set(2, [&](const QString& t) { ComboBox1->setEditText(t); });
    set(3, [&](const QString& t) { ComboBox2->setEditText(t); });
    set(4, [&](const QString& t) { Edit3->setText(t); });
}

void TLibraryForm1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Guarded(this, [this] { FormShow(); });
}

} // namespace brelmont
