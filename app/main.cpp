// brelmont: the SCASM source editor.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/guard.h"

#include <QApplication>

#include <memory>

namespace {

// Last line of defence: an exception that a handler did not catch ends in the error box
// instead of ending the program.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            brelmont::ReportCurrentException(activeWindow());
            return false;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    brelmont::InitApplication(app);
    std::unique_ptr<brelmont::TForm1> main(brelmont::CreateApplicationWindows());
    main->show();
    return app.exec();
}
