// Placeholder plot commands.
#include "app/TForm1.h"

void TForm1::Opcjewykresu1Click() {}
void TForm1::BrysujwykresClick() {}
void TForm1::PomocGnuplota1Click() {}
bool TForm1::RunExternalProgram(const QString&, const QString&) { return false; }
QString TForm1::GimmeTmpFileName() { return QStringLiteral("ERROR"); }
bool TForm1::PrepareFileForGnuplot(const QString&) { return false; }
QString TForm1::TranslateForGnuplot(const QString& expression) { return expression; }
