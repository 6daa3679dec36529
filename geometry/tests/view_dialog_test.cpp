#include <QTest>
class GeometryViewTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(GeometryViewTest)
#include "view_dialog_test.moc"
