#include "plot/TForm2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* owner) : QWidget(owner, Qt::Window) {
  setWindowTitle(QStringLiteral("Ustawienia wykresu"));
  Edit1 = new QLineEdit(QStringLiteral("-5"), this);
  Edit2 = new QLineEdit(QStringLiteral("5"), this);
  Edit3 = new QLineEdit(QStringLiteral("-5"), this);
  Edit4 = new QLineEdit(QStringLiteral("5"), this);
}

void TForm2::Button1Click() {}
void TForm2::Button2Click() {}
void TForm2::Button3Click() {}
