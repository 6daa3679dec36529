#include "app/windowtable.h"

#include "app/simplewindows.h"
#include "generators/common/simulatedcoding.h"
#include "generators/bitmaps/rgbscolor.h"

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
        {"TForm2", nullptr},
        {"TForm3", Make<TForm3>},
        {"TForm5", Make<TForm5>},
        {"TForm6", nullptr},
        {"TForm7", nullptr},
        {"TForm8", nullptr},
        {"TEmptyPointlist", nullptr},
        {"TRGBSColor1", Make<TRGBSColor1>},
        {"TSetScaleXForm", nullptr},
        {"TLocalVarbase1Form", nullptr},
        {"TLow64k2varForm", nullptr},
        {"TVar2Low64kForm", nullptr},
        {"TArea16Form", nullptr},
        {"TArea16NForm", nullptr},
        {"TNormalHeader", nullptr},
        {"TAirportHeaderForm", nullptr},
        {"TCreateOwnTemplateForm", nullptr},
        {"TInfoForm", Make<TInfoForm>},
        {"TReplaceBitmapForm2", nullptr},
        {"TTexPoly1", nullptr},
        {"TTransformMatForm", nullptr},
        {"TLibraryForm1", nullptr},
        {"TObjektKatalogForm", nullptr},
        {"TCallLibraryForm2Form", nullptr},
        {"TDoubleLoop", nullptr},
        {"TForm4", nullptr},
        {"TMovDoorTemp", nullptr},
        {"TQuickDirty", nullptr},
    };
    return table;
}

} // namespace brelmont
