// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV for Excel made from the program's own: a semicolon between
// fields, a decimal comma in the fields that are numbers only, quoted
// fields as they are (commas, dots, doubled quotes and all), line ends
// kept; the plain kind untouched.

#include <QTest>
#include <string>

#include "app/ZapisCsv.h"

class TestZapisCsv : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void forExcel_data() {
    QTest::addColumn<QString>("zwykly");
    QTest::addColumn<QString>("excel");
    QTest::newRow("numbers") << "1,-2.5,3e-05,-1.25E+10,0.5\n"
                             << "1;-2,5;3e-05;-1,25E+10;0,5\n";
    QTest::newRow("not finite") << "inf,-inf,nan\n"
                                << "inf;-inf;nan\n";
    QTest::newRow("empty fields") << ",,1.5,\n"
                                  << ";;1,5;\n";
    QTest::newRow("text with dots") << "Nelder-Mead,x1.5,1.2.3,.5,5.\n"
                                    << "Nelder-Mead;x1.5;1.2.3;.5;5.\n";
    QTest::newRow("quoted") << "\"(-1.5, 2)\",\"a \"\"b\"\", c.\",2.5\n"
                            << "\"(-1.5, 2)\";\"a \"\"b\"\", c.\";2,5\n";
    QTest::newRow("lines") << "a,b\n1.5,\"x\"\n"
                           << "a;b\n1,5;\"x\"\n";
  }
  void forExcel() {
    QFETCH(QString, zwykly);
    QFETCH(QString, excel);
    const std::string z = zwykly.toStdString();
    std::string e = "poprzednie;";
    DopiszCsv(e, z, RodzajCsv::Excel);
    QCOMPARE(QString::fromStdString(e), QStringLiteral("poprzednie;") + excel);
    std::string t;
    DopiszCsv(t, z, RodzajCsv::Zwykly);
    QCOMPARE(t, z);
    QCOMPARE(PoczatekCsv(RodzajCsv::Excel), std::string_view("\xEF\xBB\xBF"));
    QVERIFY(PoczatekCsv(RodzajCsv::Zwykly).empty());
  }
};

QTEST_MAIN(TestZapisCsv)
#include "tst_zapiscsv.moc"
