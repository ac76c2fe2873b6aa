<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>CzekanieNaPrzebieg</name>
    <message>
        <source>Szukanie porzucone: metoda %1 nie skończyła szukania w ciągu %2 s po przerwaniu (przestała obliczać wartości funkcji). Wynik nie jest pokazany; metoda może jeszcze liczyć w tle, do końca programu.</source>
        <translation>Search abandoned: the %1 method did not finish its search within %2 s of the interruption (it stopped evaluating the function). The result is not shown; the method may still be computing in the background until the program ends.</translation>
    </message>
</context>
<context>
    <name>FunkcjeTestowe</name>
    <message>
        <source>Sfera</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Booth</source>
        <translation>Booth</translation>
    </message>
    <message>
        <source>Matyas</source>
        <translation>Matyas</translation>
    </message>
    <message>
        <source>Rosenbrock</source>
        <translation>Rosenbrock</translation>
    </message>
    <message>
        <source>Beale</source>
        <translation>Beale</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Wielbłąd z trzema garbami</source>
        <translation>Three-hump camel</translation>
    </message>
    <message>
        <source>Wielbłąd z sześcioma garbami</source>
        <translation>Six-hump camel</translation>
    </message>
    <message>
        <source>McCormick</source>
        <translation>McCormick</translation>
    </message>
    <message>
        <source>Goldstein–Price</source>
        <translation>Goldstein–Price</translation>
    </message>
    <message>
        <source>Rastrigin</source>
        <translation>Rastrigin</translation>
    </message>
    <message>
        <source>Ackley</source>
        <translation>Ackley</translation>
    </message>
    <message>
        <source>Easom</source>
        <translation>Easom</translation>
    </message>
    <message>
        <source>Lévy N.13</source>
        <translation>Lévy N.13</translation>
    </message>
    <message>
        <source>Gramacy–Lee (jedna zmienna)</source>
        <translation>Gramacy–Lee (one variable)</translation>
    </message>
    <message>
        <source>Rosenbrock łańcuchowa, n = 10</source>
        <translation>Chained Rosenbrock, n = 10</translation>
    </message>
</context>
<context>
    <name>Komunikat</name>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>MetodaMinim</name>
    <message>
        <source>Komunikat metody</source>
        <translation>Method message</translation>
    </message>
    <message>
        <source>BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): </source>
        <translation>ARITHMETIC EXPRESSION PARSER ERROR (runtime): </translation>
    </message>
    <message>
        <source>Szukanie zatrzymane po %1 obliczeniach wartości funkcji (limit obliczeń %2); pokazano najlepszy punkt osiągnięty do tej pory.</source>
        <translation>Search stopped after %1 function evaluations (evaluation limit %2); the best point reached so far is shown.</translation>
    </message>
    <message>
        <source>Szukanie przerwane przez użytkownika po %1 obliczeniach wartości funkcji; pokazano najlepszy punkt osiągnięty do tej pory.</source>
        <translation>Search interrupted by the user after %1 function evaluations; the best point reached so far is shown.</translation>
    </message>
    <message>
        <source>Zmień punkt startowy.</source>
        <translation>Change the starting point.</translation>
    </message>
    <message>
        <source>wynik:
</source>
        <translation>result:
</translation>
    </message>
</context>
<context>
    <name>Przebieg</name>
    <message>
        <source>τ &lt; ε</source>
        <translation>τ &lt; ε</translation>
    </message>
    <message>
        <source>krok τ nie zmienia już punktu</source>
        <translation>step τ no longer changes the point</translation>
    </message>
    <message>
        <source>żaden krok ±τ nie zmniejsza f</source>
        <translation>no step ±τ decreases f</translation>
    </message>
    <message>
        <source>przerwano</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>limit obliczeń</source>
        <translation>evaluation limit</translation>
    </message>
    <message>
        <source>Zmień punkt startowy</source>
        <translation>Change the starting point</translation>
    </message>
</context>
<context>
    <name>PytanieZapisu</name>
    <message>
        <source>Zapisać zmiany w „%1”?</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Nie zapisuj</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SzukanieWOknie</name>
    <message>
        <source>Proszę wypełnić wszystkie pola!</source>
        <translation>Please fill in all the fields!</translation>
    </message>
    <message>
        <source>Proszę wpisać poprawną liczbę zmiennoprzecinkową!</source>
        <translation>Please enter a valid floating-point number!</translation>
    </message>
    <message>
        <source>BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: </source>
        <translation>ARITHMETIC EXPRESSION PARSER ERROR: </translation>
    </message>
    <message>
        <source> (błąd: </source>
        <translation> (error: </translation>
    </message>
    <message>
        <source>BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): </source>
        <translation>ARITHMETIC EXPRESSION PARSER ERROR (runtime): </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Minimalizacja funkcji wielu zmiennych</source>
        <translation>Minimization of functions of several variables</translation>
    </message>
    <message>
        <source>Podaj ilość zmiennych niezależnych:</source>
        <translation>Number of independent variables:</translation>
    </message>
    <message>
        <source>np. dla funkcji o wykresie 3-D wpisz 2</source>
        <translation>e.g. 2 for a function with a 3-D plot</translation>
    </message>
    <message>
        <source>Pokaż wykres funkcji</source>
        <translation>Plot the function</translation>
    </message>
    <message>
        <source>Przykłady</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Wylicz minimum</source>
        <translation>Compute minimum</translation>
    </message>
    <message>
        <source>Od nowa (zmień il. zm.)</source>
        <translation>Start over (change no. of var.)</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Otwórz…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz jako…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Ostatnio otwierane</source>
        <translation>Recently opened</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Metoda</source>
        <translation>&amp;Method</translation>
    </message>
    <message>
        <source>Porównanie metod…</source>
        <translation>Compare methods…</translation>
    </message>
    <message>
        <source>&amp;Funkcje testowe</source>
        <translation>&amp;Test functions</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Opcje wykresu</source>
        <translation>Plot options</translation>
    </message>
    <message>
        <source>Przebieg szukania</source>
        <translation>Search progress</translation>
    </message>
    <message>
        <source>Rysuj drogę szukania</source>
        <translation>Draw the search path</translation>
    </message>
    <message>
        <source>Mapa szukania</source>
        <translation>Search map</translation>
    </message>
    <message>
        <source>Limit obliczeń…</source>
        <translation>Evaluation limit…</translation>
    </message>
    <message>
        <source>P&amp;omoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Pomoc do parsera wyrażeń arytmetycznych</source>
        <translation>Help on the arithmetic expression parser</translation>
    </message>
    <message>
        <source>(Pomoc &amp;Gnuplota)</source>
        <translation>(&amp;Gnuplot help)</translation>
    </message>
    <message>
        <source>Licencja</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>„%1” nie jest poprawną liczbą całkowitą.</source>
        <translation>“%1” is not a valid integer.</translation>
    </message>
    <message>
        <source>Ilość zmiennych musi być liczbą od 1 do 99.</source>
        <translation>The number of variables must be a number from 1 to 99.</translation>
    </message>
    <message>
        <source>wyrażenie OK</source>
        <translation>expression OK</translation>
    </message>
    <message>
        <source>

Minimalizacja, 2005
(Program oblicza wartości wyrażeń arytmetycznych własnym modułem obliczania wyrażeń, a wykresy rysuje programem gnuplot.)</source>
        <translation>

Minimalizacja, 2005
(The program evaluates arithmetic expressions with its own expression evaluator and draws plots with gnuplot.)</translation>
    </message>
    <message>
        <source>Wersja %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>

Wolne oprogramowanie na licencji GNU GPL w wersji 3 lub późniejszej, bez żadnej gwarancji. Pełny tekst licencji: https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>

Free software under the GNU GPL, version 3 or later, without any warranty. The full text of the licence: https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>Za mało pamięci, aby wykonać to polecenie. Program działa dalej; zamknij inne programy albo zmniejsz liczbę zmiennych.</source>
        <translation>Not enough memory to carry out this command. The program goes on; close other programs or reduce the number of variables.</translation>
    </message>
    <message>
        <source>obliczenia: %1, iteracje: %2, </source>
        <translation>evaluations: %1, iterations: %2, </translation>
    </message>
    <message>
        <source>końcowe %1: %2, </source>
        <translation>final %1: %2, </translation>
    </message>
    <message>
        <source>koniec: </source>
        <translation>end: </translation>
    </message>
    <message>
        <source>
f nie maleje od obliczenia %1</source>
        <translation>
f has not decreased since evaluation %1</translation>
    </message>
    <message>
        <source>
odległość od najbliższego znanego minimum: </source>
        <translation>
distance to the nearest known minimum: </translation>
    </message>
    <message>
        <source>Zadania minimalizacji (*.minim);;Wszystkie pliki (*)</source>
        <translation>Minimization exercises (*.minim);;All files (*)</translation>
    </message>
    <message>
        <source>nie ma zadania do zapisania</source>
        <translation>there is no exercise to save</translation>
    </message>
    <message>
        <source>pole %1 nie zawiera liczby („%2”)</source>
        <translation>field %1 does not hold a number (“%2”)</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku „%1”: %2.</source>
        <translation>Cannot open the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku „%1”: %2.</source>
        <translation>Cannot save the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Otwórz zadanie</source>
        <translation>Open exercise</translation>
    </message>
    <message>
        <source>Zapisz zadanie</source>
        <translation>Save exercise</translation>
    </message>
</context>
<context>
    <name>ZapisPliku</name>
    <message>
        <source>nie można utworzyć pliku w tym katalogu (brak katalogu albo prawa do zapisu)</source>
        <translation>cannot create a file in this folder (no such folder or no permission to write)</translation>
    </message>
    <message>
        <source>nie można zastąpić pliku o tej nazwie</source>
        <translation>cannot replace the file of this name</translation>
    </message>
    <message>
        <source>zapis się nie powiódł (np. brak miejsca na dysku)</source>
        <translation>writing failed (e.g. no space left on the disk)</translation>
    </message>
</context>
</TS>
