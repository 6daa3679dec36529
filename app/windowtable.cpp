/*
 * Lists the program's tool windows in one table, from which other code can create them and build
 * the menus. Row<T>() fills an entry from the window's type alone: its short class name, its meta
 * object, a function that creates it and, where given, its menu place. Make<T>() gives these
 * creating functions one common signature. No window is made here; that happens when a caller runs
 * the function stored in an entry.
 */
#include "app/windowtable.h"

#include "app/simplewindows.h"
#include "generators/areas/area16dialog.h"
#include "generators/areas/area16ndialog.h"
#include "generators/areas/pointlistdialog.h"
#include "generators/areas/setscalexdialog.h"
#include "generators/bitmaps/loadbitmapdialog.h"
#include "generators/bitmaps/replacebitmapdialog.h"
#include "generators/bitmaps/rgbscolordialog.h"
#include "generators/bitmaps/texpolydialog.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/workbench.h"
#include "generators/conditions/localvarbasedialog.h"
#include "generators/conditions/low64k2vardialog.h"
#include "generators/conditions/mifsectiondialog.h"
#include "generators/conditions/var2low64kdialog.h"
#include "generators/library/librarycalldialog.h"
#include "generators/library/libraryobjectdialog.h"
#include "generators/library/objectcataloguedialog.h"
#include "generators/loops/doubleloopdialog.h"
#include "generators/loops/loopnotesdialog.h"
#include "generators/loops/movementloopdialog.h"
#include "generators/loops/rotationdialog.h"
#include "generators/matrices/transformmatdialog.h"
#include "shapes/quickshapesdialog.h"
#include "templates/headertemplatedialog.h"
#include "templates/movingdoorsdialog.h"
#include "templates/owntemplatedialog.h"

namespace brelmont {
namespace {

// "brelmont::TForm2" -> "TForm2": the name stays in the class's static meta object.
const char* ShortClassName(const char* qualified)
{
    // Each "::" moves the start past it, so the last one decides: "brelmont::TForm2" gives the
    // text from index 10, and a name without "::" is returned whole. The result points into the
    // string passed in and is no copy, so it lasts only as long as that string.
    const char* name = qualified;
    for (const char* p = qualified; *p; ++p)
        if (p[0] == ':' && p[1] == ':')
            name = p + 2;
    return name;
}

template <class T>
QWidget* Make(Workbench& bench, QWidget* mainWindow)
{
    return MakeWindow<T>(bench, mainWindow);
}

// T needs its own Q_OBJECT. Without it, staticMetaObject would be the one inherited from the base
// class, and the entry would carry the wrong name and meta object. Rows called without an argument
// get an empty menu place.
template <class T>
WindowEntry Row(MenuPlace menu = {})
{
    return {ShortClassName(T::staticMetaObject.className()), &T::staticMetaObject, Make<T>, menu};
}

} // namespace

// Creation order first; the menu places (one "Scasm Commands" place, 6, is the main window's
// bitmap replace dialog) give the order of the menus.
const std::vector<WindowEntry>& WindowTable()
{
    // Built on the first call and kept until the program ends, so references to it stay valid.
    // Moving a row changes the creation order but not the menus: TForm4 stands near the end, yet
    // its place 2 puts it before TDoubleLoop at 3. The number in a label is separate text. Since
    // "2a" and "2b" take two places, later Commands labels run one behind, as with place 4 and
    // "3.". Inserting an entry in the middle of a menu means adjusting both the places and the
    // labels after it.
    static const std::vector<WindowEntry> table = {
        Row<TForm2>({DialogMenu::Commands, 1, "1. Rotation Type I"}),
        Row<TForm3>(),
        Row<TForm5>(),
        Row<TForm6>(),
        Row<TForm7>({DialogMenu::Commands, 4, "3. mif / melse with Uvar", true}),
        Row<TForm8>({DialogMenu::Commands, 5, "4. LoadBitmap", true}),
        Row<TEmptyPointlist>({DialogMenu::Templates, 5, "5. Pointlist 1", true}),
        Row<TRGBSColor1>({DialogMenu::Commands, 7, "6. RGBS / RGBL Color"}),
        Row<TSetScaleXForm>({DialogMenu::Commands, 10, "9. SetScaleX using RefPoint3", true}),
        Row<TLocalVarbase1Form>({DialogMenu::Commands, 11, "10. Local Varbase", true}),
        Row<TLow64k2varForm>({DialogMenu::Commands, 12, "11. Low64k2var"}),
        Row<TVar2Low64kForm>({DialogMenu::Commands, 13, "12. Var2Low64k"}),
        Row<TArea16Form>({DialogMenu::Commands, 8, "7. Area16", true}),
        Row<TArea16NForm>({DialogMenu::Commands, 9, "8. Area16N (elevated surface)"}),
        Row<TNormalHeader>({DialogMenu::Templates, 1, "1. Normal object template"}),
        Row<TAirportHeaderForm>({DialogMenu::Templates, 2, "2. Object template with Airport 2.6 header"}),
        Row<TCreateOwnTemplateForm>({DialogMenu::Templates, 3, "3. Create own template"}),
        Row<TInfoForm>(),
        Row<TReplaceBitmapForm2>(),
        Row<TTexPoly1>({DialogMenu::Templates, 6, "6. TexPoly", true}),
        Row<TTransformMatForm>({DialogMenu::Commands, 14, "13. Transform Matrices", true}),
        Row<TLibraryForm1>({DialogMenu::Commands, 15, "14. Create library object", true}),
        Row<TObjektKatalogForm>(),
        Row<TCallLibraryForm2Form>({DialogMenu::Commands, 16, "15. Call library"}),
        Row<TDoubleLoop>({DialogMenu::Commands, 3, "2b. Loop with two commands"}),
        Row<TForm4>({DialogMenu::Commands, 2, "2a. Rotation / Movement", true}),
        Row<TMovDoorTemp>({DialogMenu::Templates, 4, "4. Moving doors template"}),
        Row<TQuickDirty>({DialogMenu::Templates, 7, "7. Quick 'n' dirty", true}),
    };
    return table;
}

} // namespace brelmont
