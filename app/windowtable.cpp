#include "app/windowtable.h"

#include "app/simplewindows.h"
#include "generators/common/simulatedcoding.h"
#include "generators/areas/area16dialog.h"
#include "generators/areas/area16ndialog.h"
#include "generators/areas/pointlistdialog.h"
#include "generators/areas/setscalexdialog.h"
#include "generators/bitmaps/loadbitmapdialog.h"
#include "generators/bitmaps/replacebitmapdialog.h"
#include "generators/bitmaps/rgbscolordialog.h"
#include "generators/conditions/mifsectiondialog.h"
#include "generators/conditions/localvarbasedialog.h"
#include "generators/conditions/low64k2vardialog.h"
#include "generators/conditions/var2low64kdialog.h"
#include "generators/bitmaps/texpolydialog.h"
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

template <class T>
QWidget* Make(QWidget* mainWindow)
{
    return new T(mainWindow);
}

} // namespace

const std::vector<WindowEntry>& WindowTable()
{
    static const std::vector<WindowEntry> table = {
        {"TForm2", Make<TForm2>},
        {"TForm3", Make<TForm3>},
        {"TForm5", Make<TForm5>},
        {"TForm6", Make<TForm6>},
        {"TForm7", Make<TForm7>},
        {"TForm8", Make<TForm8>},
        {"TEmptyPointlist", Make<TEmptyPointlist>},
        {"TRGBSColor1", Make<TRGBSColor1>},
        {"TSetScaleXForm", Make<TSetScaleXForm>},
        {"TLocalVarbase1Form", Make<TLocalVarbase1Form>},
        {"TLow64k2varForm", Make<TLow64k2varForm>},
        {"TVar2Low64kForm", Make<TVar2Low64kForm>},
        {"TArea16Form", Make<TArea16Form>},
        {"TArea16NForm", Make<TArea16NForm>},
        {"TNormalHeader", Make<TNormalHeader>},
        {"TAirportHeaderForm", Make<TAirportHeaderForm>},
        {"TCreateOwnTemplateForm", Make<TCreateOwnTemplateForm>},
        {"TInfoForm", Make<TInfoForm>},
        {"TReplaceBitmapForm2", Make<TReplaceBitmapForm2>},
        {"TTexPoly1", Make<TTexPoly1>},
        {"TTransformMatForm", Make<TTransformMatForm>},
        {"TLibraryForm1", Make<TLibraryForm1>},
        {"TObjektKatalogForm", Make<TObjektKatalogForm>},
        {"TCallLibraryForm2Form", Make<TCallLibraryForm2Form>},
        {"TDoubleLoop", Make<TDoubleLoop>},
        {"TForm4", Make<TForm4>},
        {"TMovDoorTemp", Make<TMovDoorTemp>},
        {"TQuickDirty", Make<TQuickDirty>},
    };
    return table;
}

} // namespace brelmont
