// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart settings window: the four plotting ranges as plain texts, and
// three buttons that copy the number one row up, with its sign reversed.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class TForm2 : public QWidget {
  Q_OBJECT

public:
  explicit TForm2(QWidget* owner = nullptr);

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* Edit1 = nullptr;  // xmin
  QLineEdit* Edit2 = nullptr;  // xmax
  QLineEdit* Edit3 = nullptr;  // ymin
  QLineEdit* Edit4 = nullptr;  // ymax
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;

  void Button1Click();
  void Button2Click();
  void Button3Click();
};

extern TForm2* Form2;
