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
    <name>OknoLimitu</name>
    <message>
        <source>Limit obliczeń</source>
        <translation>Evaluation limit</translation>
    </message>
    <message>
        <source>Zatrzymaj szukanie po</source>
        <translation>Stop the search after</translation>
    </message>
    <message>
        <source>obliczeniach wartości funkcji</source>
        <translation>function evaluations</translation>
    </message>
    <message>
        <source>Szukanie kończy się wtedy tak jak po „Przerwij”: pokazuje najlepszy punkt osiągnięty do tej pory.</source>
        <translation>The search then ends as after “Interrupt”: it shows the best point reached so far.</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Proszę wpisać limit obliczeń: liczbę całkowitą większą od zera.</source>
        <translation>Please enter the evaluation limit: an integer greater than zero.</translation>
    </message>
</context>
<context>
    <name>OknoMapy</name>
    <message>
        <source>Obraz %1 × %2 pikseli jest za duży, by go zapisać do pliku „%3”: najwyżej %4 pikseli (np. 8000 × 8000).</source>
        <translation>An image of %1 × %2 pixels is too large to save to the file “%3”: at most %4 pixels (e.g. 8000 × 8000).</translation>
    </message>
    <message>
        <source>nie udało się utworzyć dokumentu PDF</source>
        <translation>could not create the PDF document</translation>
    </message>
    <message>
        <source>za mało pamięci na obraz %1 × %2 pikseli</source>
        <translation>not enough memory for an image of %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Nie udało się zapisać obrazu do pliku „%1”: %2. Plik o tej nazwie, jeśli istniał, nie został zmieniony.</source>
        <translation>Could not save the image to the file “%1”: %2. The file of this name, if it existed, has not been changed.</translation>
    </message>
    <message>
        <source>minimum %1: %2, f = %3 — %4 uruchomień</source>
        <translation>minimum %1: %2, f = %3 — %4 runs</translation>
    </message>
    <message>
        <source>bez minimum (np. „Zmień punkt startowy”) — %1 uruchomień</source>
        <translation>no minimum (e.g. “Change the starting point”) — %1 runs</translation>
    </message>
    <message>
        <source>Mapa szukania</source>
        <translation>Search map</translation>
    </message>
    <message>
        <source>Odtwarzaj</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Nie ma jeszcze szukania do pokazania: wylicz minimum w głównym oknie.</source>
        <translation>There is no search to show yet: compute the minimum in the main window.</translation>
    </message>
    <message>
        <source>Funkcji ostatniego szukania nie da się skompilować: %1</source>
        <translation>The function of the last search cannot be compiled: %1</translation>
    </message>
    <message>
        <source>Szukanie jest powtarzane, aby zapisać każde obliczenie (pierwsze %1 z %2); mapa pokaże je, gdy powtórka się skończy.</source>
        <translation>The search is being repeated to record every evaluation (the first %1 of %2); the map shows them when the replay ends.</translation>
    </message>
    <message>
        <source>Szukanie jest powtarzane, aby zapisać każde obliczenie (%1); mapa pokaże je, gdy powtórka się skończy.</source>
        <translation>The search is being repeated to record every evaluation (%1); the map shows them when the replay ends.</translation>
    </message>
    <message>
        <source>Za mało pamięci, aby zapisać szukanie do mapy.</source>
        <translation>Not enough memory to record the search for the map.</translation>
    </message>
    <message>
        <source>Powtórzone szukanie nie zgadza się z tym, które przeprowadził program (%1), więc mapa go nie pokazuje.</source>
        <translation>The repeated search does not agree with the one the program made (%1), so the map does not show it.</translation>
    </message>
    <message>
        <source>: %1 obliczeń wartości funkcji.</source>
        <translation>: %1 function evaluations.</translation>
    </message>
    <message>
        <source> Pokazano tylko pierwsze %1 obliczeń (%2).</source>
        <translation> Only the first %1 evaluations are shown (%2).</translation>
    </message>
    <message>
        <source>powtarzanie przerwano</source>
        <translation>replay interrupted</translation>
    </message>
    <message>
        <source>granica zapisu</source>
        <translation>record limit</translation>
    </message>
    <message>
        <source>porównanie %1: %2</source>
        <translation>comparison %1: %2</translation>
    </message>
    <message>
        <source>Przekrój przez punkt bieżącego kroku (%1%2)</source>
        <translation>Slice through the point of the current step (%1%2)</translation>
    </message>
    <message>
        <source>Pól punktu startowego nie można teraz zmienić: w głównym oknie jest inne zadanie (inna ilość zmiennych) albo trwa szukanie.</source>
        <translation>The starting point fields cannot be changed now: the main window holds another exercise (another number of variables) or a search is running.</translation>
    </message>
    <message>
        <source>Nowy punkt startowy w głównym oknie: %1%2. „Wylicz minimum” zacznie szukanie od niego.</source>
        <translation>New starting point in the main window: %1%2. “Compute minimum” starts the search from it.</translation>
    </message>
    <message>
        <source>Zapisz mapę szukania</source>
        <translation>Save the search map</translation>
    </message>
    <message>
        <source>Od początku</source>
        <translation>From the start</translation>
    </message>
    <message>
        <source>Wstecz</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Etap</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Do końca</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>poprzednie obliczenie (strzałka w lewo)</source>
        <translation>previous evaluation (left arrow)</translation>
    </message>
    <message>
        <source>następne obliczenie (strzałka w prawo)</source>
        <translation>next evaluation (right arrow)</translation>
    </message>
    <message>
        <source>do końca bieżącego ruchu</source>
        <translation>to the end of the current move</translation>
    </message>
    <message>
        <source>krok za krokiem, z wybraną szybkością (spacja)</source>
        <translation>step by step, at the chosen speed (space)</translation>
    </message>
    <message>
        <source>obliczeń na sekundę przy odtwarzaniu</source>
        <translation>evaluations per second when playing</translation>
    </message>
    <message>
        <source>Przekrój:</source>
        <translation>Slice:</translation>
    </message>
    <message>
        <source>współrzędna na osi poziomej</source>
        <translation>coordinate on the horizontal axis</translation>
    </message>
    <message>
        <source>współrzędna na osi pionowej</source>
        <translation>coordinate on the vertical axis</translation>
    </message>
    <message>
        <source>Zakresy z opcji wykresu</source>
        <translation>Ranges from plot options</translation>
    </message>
    <message>
        <source>Start kliknięciem</source>
        <translation>Start by click</translation>
    </message>
    <message>
        <source>kliknięcie na mapie wpisuje punkt do pól punktu startowego</source>
        <translation>a click on the map writes the point into the starting point fields</translation>
    </message>
    <message>
        <source>Dopasuj do drogi</source>
        <translation>Fit to the path</translation>
    </message>
    <message>
        <source>zakresy, w których mieści się cała droga szukania</source>
        <translation>ranges that hold the whole search path</translation>
    </message>
    <message>
        <source>Zapisz obraz…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>szerokość zapisanego obrazu</source>
        <translation>width of the saved image</translation>
    </message>
    <message>
        <source>wysokość zapisanego obrazu</source>
        <translation>height of the saved image</translation>
    </message>
    <message>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Tryb pokazu</source>
        <translation>Presentation mode</translation>
    </message>
    <message>
        <source>Pasek przebiegu</source>
        <translation>Progress strip</translation>
    </message>
    <message>
        <source>Następna zmiana bazy lub kroku</source>
        <translation>Next change of base or step</translation>
    </message>
    <message>
        <source>Szukanie zapisane obliczenie po obliczeniu: %1. Naciśnij „Krok” (strzałka w prawo), aby zobaczyć pierwsze, „Etap”, aby przejść do końca ruchu, albo „Odtwarzaj” (spacja).</source>
        <translation>The search recorded evaluation by evaluation: %1. Press “Step” (right arrow) to see the first, “Stage” to go to the end of the move, or “Play” (space).</translation>
    </message>
    <message>
        <source> Dalszych obliczeń nie zapisano (powtarzanie przerwano).</source>
        <translation> Further evaluations were not recorded (replay interrupted).</translation>
    </message>
    <message>
        <source> Dalszych obliczeń nie zapisano (granica zapisu: %1).</source>
        <translation> Further evaluations were not recorded (record limit: %1).</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Postęp:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>%v z %m obliczeń</source>
        <translation>%v of %m evaluations</translation>
    </message>
    <message>
        <source>zatrzymuje powtarzanie: mapa pokaże obliczenia zapisane do tej chwili</source>
        <translation>stops the replay: the map shows the evaluations recorded so far</translation>
    </message>
    <message>
        <source>próby odrzucone</source>
        <translation>rejected trials</translation>
    </message>
    <message>
        <source>próby przyjęte</source>
        <translation>accepted trials</translation>
    </message>
    <message>
        <source>punkty wzorcowe</source>
        <translation>pattern points</translation>
    </message>
    <message>
        <source>droga: kolejne bazy</source>
        <translation>path: successive bases</translation>
    </message>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>wynik</source>
        <translation>result</translation>
    </message>
    <message>
        <source>bieżące obliczenie</source>
        <translation>current evaluation</translation>
    </message>
    <message>
        <source>znane minimum</source>
        <translation>known minimum</translation>
    </message>
    <message>
        <source>droga: nowe najlepsze punkty</source>
        <translation>path: new best points</translation>
    </message>
    <message>
        <source>droga: przyjęte punkty</source>
        <translation>path: accepted points</translation>
    </message>
    <message>
        <source>punkty wybrane przez metodę</source>
        <translation>points chosen by the method</translation>
    </message>
    <message>
        <source>punkty lepsze od wszystkich dotąd</source>
        <translation>points better than all so far</translation>
    </message>
    <message>
        <source>najlepszy wierzchołek</source>
        <translation>best vertex</translation>
    </message>
    <message>
        <source>drugi najgorszy wierzchołek</source>
        <translation>second worst vertex</translation>
    </message>
    <message>
        <source>najgorszy wierzchołek</source>
        <translation>worst vertex</translation>
    </message>
    <message>
        <source>poprzednie sympleksy</source>
        <translation>previous simplices</translation>
    </message>
    <message>
        <source>środek ciężkości x̄</source>
        <translation>centroid x̄</translation>
    </message>
    <message>
        <source>punkt próbny i wierzchołek, który zastąpiłby</source>
        <translation>trial point and the vertex it would replace</translation>
    </message>
    <message>
        <source>wierzchołek początkowy</source>
        <translation>initial vertex</translation>
    </message>
    <message>
        <source>kontrakcja zewnętrzna</source>
        <translation>outside contraction</translation>
    </message>
    <message>
        <source>kontrakcja wewnętrzna</source>
        <translation>inside contraction</translation>
    </message>
    <message>
        <source>środek ciężkości x̄ (tu najlepszy wierzchołek)</source>
        <translation>centroid x̄ (here the best vertex)</translation>
    </message>
    <message>
        <source>krzyż prób ±τ</source>
        <translation>cross of trials ±τ</translation>
    </message>
    <message>
        <source>bieżąca baza</source>
        <translation>current base</translation>
    </message>
    <message>
        <source>ruch wzorcowy</source>
        <translation>pattern move</translation>
    </message>
    <message>
        <source>bieżąca oś ±τ</source>
        <translation>current axis ±τ</translation>
    </message>
    <message>
        <source>bieżący punkt</source>
        <translation>current point</translation>
    </message>
    <message>
        <source>Metoda Neldera-Meada</source>
        <translation>Nelder–Mead method</translation>
    </message>
    <message>
        <source>Metoda Hooke’a-Jeevesa</source>
        <translation>Hooke–Jeeves method</translation>
    </message>
    <message>
        <source>Metoda Gaussa-Seidla</source>
        <translation>Gauss–Seidel method</translation>
    </message>
    <message>
        <source>f nie maleje od obliczenia %1</source>
        <translation>f has not decreased since evaluation %1</translation>
    </message>
    <message>
        <source>Metoda Neldera-Meada (NLopt)</source>
        <translation>Nelder–Mead method (NLopt)</translation>
    </message>
    <message>
        <source>Metoda Sbplx (NLopt)</source>
        <translation>Sbplx method (NLopt)</translation>
    </message>
    <message>
        <source>Metoda PRAXIS (NLopt)</source>
        <translation>PRAXIS method (NLopt)</translation>
    </message>
    <message>
        <source>Metoda COBYLA (NLopt)</source>
        <translation>COBYLA method (NLopt)</translation>
    </message>
    <message>
        <source>Metoda BOBYQA (NLopt)</source>
        <translation>BOBYQA method (NLopt)</translation>
    </message>
    <message>
        <source>Metoda NEWUOA (NLopt)</source>
        <translation>NEWUOA method (NLopt)</translation>
    </message>
</context>
<context>
    <name>OknoPomocy</name>
    <message>
        <source>Pomoc do parsera wyrażeń arytmetycznych</source>
        <translation>Help on the arithmetic expression parser</translation>
    </message>
    <message>
        <source>Pomoc do metod szukania</source>
        <translation>Help on the search methods</translation>
    </message>
    <message>
        <source>Pomoc do mapy szukania</source>
        <translation>Help on the search map</translation>
    </message>
    <message>
        <source>Pomoc do porównania metod</source>
        <translation>Help on the comparison of methods</translation>
    </message>
    <message>
        <source>Pomoc do przebiegu szukania</source>
        <translation>Help on the search progress</translation>
    </message>
    <message>
        <source>Pomoc do serii uruchomień</source>
        <translation>Help on the series of runs</translation>
    </message>
    <message>
        <source>(jak wyżej), w postaci łańcucha n zmiennych</source>
        <translation>(as above), in the form of a chain of n variables</translation>
    </message>
    <message>
        <source>, s. </source>
        <extracomment>The pages of an article in a citation (&quot;pp. 150–194&quot;).</extracomment>
        <translation>, pp. </translation>
    </message>
    <message>
        <source>qrc:/pomoc/</source>
        <extracomment>The folder of the help pages in this language (the English ones are in &quot;qrc:/pomoc/en/&quot;).</extracomment>
        <translation>qrc:/pomoc/en/</translation>
    </message>
    <message>
        <source>H-J: τ = %1, ε = %2&lt;br&gt;G-S: τ = %3&lt;br&gt;NLopt: krok = %4, tol.&amp;nbsp;x = %5</source>
        <translation>H-J: τ = %1, ε = %2&lt;br&gt;G-S: τ = %3&lt;br&gt;NLopt: step = %4, tol.&amp;nbsp;x = %5</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;funkcja&lt;/th&gt;&lt;th&gt;n&lt;/th&gt;&lt;th&gt;wzór&lt;/th&gt;&lt;th&gt;start&lt;/th&gt;&lt;th&gt;minimum&lt;/th&gt;&lt;th&gt;parametry&lt;/th&gt;&lt;th&gt;źródło&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;function&lt;/th&gt;&lt;th&gt;n&lt;/th&gt;&lt;th&gt;formula&lt;/th&gt;&lt;th&gt;start&lt;/th&gt;&lt;th&gt;minimum&lt;/th&gt;&lt;th&gt;parameters&lt;/th&gt;&lt;th&gt;source&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
</context>
<context>
    <name>OknoPorownania</name>
    <message>
        <source>nr</source>
        <translation>no.</translation>
    </message>
    <message>
        <source>metoda</source>
        <translation>method</translation>
    </message>
    <message>
        <source>obliczenia</source>
        <translation>evaluations</translation>
    </message>
    <message>
        <source>iteracje</source>
        <translation>iterations</translation>
    </message>
    <message>
        <source>końcowe τ</source>
        <translation>final τ</translation>
    </message>
    <message>
        <source>punkt</source>
        <translation>point</translation>
    </message>
    <message>
        <source>odległość od minimum</source>
        <translation>distance to minimum</translation>
    </message>
    <message>
        <source>czas [ms]</source>
        <translation>time [ms]</translation>
    </message>
    <message>
        <source>koniec</source>
        <translation>end</translation>
    </message>
    <message>
        <source>Porównanie metod</source>
        <translation>Comparison of methods</translation>
    </message>
    <message>
        <source>Uruchom</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Usuń zaznaczone</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>Zapisz CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Metoda:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>liczba obliczeń</source>
        <translation>number of evaluations</translation>
    </message>
    <message>
        <source>
punkt startowy: (</source>
        <translation>
starting point: (</translation>
    </message>
    <message>
        <source>Szukanie…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Komunikat metody</source>
        <translation>Method message</translation>
    </message>
    <message>
        <source>Ostatnie szukanie: %1 obliczeń z błędem wykonania.</source>
        <translation>Last search: %1 evaluations with a run-time error.</translation>
    </message>
    <message>
        <source>pokaż: krzywa na wykresie i droga na mapie</source>
        <translation>show: the curve on the chart and the path on the map</translation>
    </message>
    <message>
        <source>f (0 u dołu)</source>
        <translation>f (0 at the bottom)</translation>
    </message>
    <message>
        <source>Zapisz porównanie metod</source>
        <translation>Save the comparison of methods</translation>
    </message>
    <message>
        <source>Nie udało się zapisać porównania do pliku „%1”%2. Plik o tej nazwie, jeśli istniał, nie został zmieniony.</source>
        <translation>Could not save the comparison to the file “%1”%2. The file of this name, if it existed, has not been changed.</translation>
    </message>
    <message>
        <source>Uruchom wiersze z pliku</source>
        <translation>Run the file&apos;s rows</translation>
    </message>
    <message>
        <source>Wiersze z pliku do uruchomienia: %1.</source>
        <translation>The file&apos;s rows to run: %1.</translation>
    </message>
</context>
<context>
    <name>OknoPostepu</name>
    <message>
        <source>Szukanie minimum</source>
        <translation>Searching for the minimum</translation>
    </message>
    <message>
        <source>Trwa szukanie minimum…</source>
        <translation>Searching for the minimum…</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Interrupt</translation>
    </message>
    <message>
        <source>Obliczenia wartości funkcji:</source>
        <translation>Function evaluations:</translation>
    </message>
    <message>
        <source>Najmniejsza wartość:</source>
        <translation>Smallest value:</translation>
    </message>
    <message>
        <source>Bieżący krok τ:</source>
        <translation>Current step τ:</translation>
    </message>
    <message>
        <source>Bieżący krok </source>
        <translation>Current step </translation>
    </message>
    <message>
        <source>Przerywanie…</source>
        <translation>Interrupting…</translation>
    </message>
</context>
<context>
    <name>OknoPrzebiegu</name>
    <message>
        <source>nr</source>
        <translation>no.</translation>
    </message>
    <message>
        <source>obliczenia</source>
        <translation>evaluations</translation>
    </message>
    <message>
        <source>Przebieg szukania</source>
        <translation>Search progress</translation>
    </message>
    <message>
        <source>liczba obliczeń</source>
        <translation>number of evaluations</translation>
    </message>
    <message>
        <source>logarytmiczna</source>
        <translation>logarithmic</translation>
    </message>
    <message>
        <source>liniowa</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>&amp;Skala osi f:</source>
        <translation>&amp;Scale of the f axis:</translation>
    </message>
    <message>
        <source>Zapisz CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Mapa szukania</source>
        <translation>Search map</translation>
    </message>
    <message>
        <source>Brak przebiegu: tu pojawi się przebieg następnego szukania („Wylicz minimum”).</source>
        <translation>No progress yet: the progress of the next search (“Compute minimum”) will appear here.</translation>
    </message>
    <message>
        <source>Wierszy: %1</source>
        <translation>Rows: %1</translation>
    </message>
    <message>
        <source> z %1 zapisanych; %2 pominięto, przerzedzając przebieg tak, że zostały wiersze rozłożone równo według liczby obliczeń i według jej logarytmu (z całym początkiem szukania), pierwszy i ostatni.</source>
        <translation> of %1 recorded; %2 left out by thinning the progress so that the rows kept are spread evenly by the number of evaluations and by its logarithm (with the whole beginning of the search), the first and the last.</translation>
    </message>
    <message>
        <source>
Droga szukania na wykresie funkcji jest przerzedzona: rysowanych jest %1 z %2 wierszy (pierwszy, ostatni i te, w których droga najbardziej skręca).</source>
        <translation>
The search path on the function plot is thinned: %1 of %2 rows are drawn (the first, the last and those where the path turns most).</translation>
    </message>
    <message>
        <source>logarytmiczna, f − f_min</source>
        <translation>logarithmic, f − f_min</translation>
    </message>
    <message>
        <source>Zapisz przebieg szukania</source>
        <translation>Save the search progress</translation>
    </message>
    <message>
        <source>Nie udało się zapisać przebiegu szukania do pliku „%1”: %2. Plik o tej nazwie, jeśli istniał, nie został zmieniony.</source>
        <translation>Could not save the search progress to the file “%1”: %2. The file of this name, if it existed, has not been changed.</translation>
    </message>
</context>
<context>
    <name>OknoSerii</name>
    <message>
        <source>Seria uruchomień</source>
        <translation>Series of runs</translation>
    </message>
    <message>
        <source>Punkty startowe</source>
        <translation>Starting points</translation>
    </message>
    <message>
        <source>siatka, punktów na osi:</source>
        <translation>grid, points per axis:</translation>
    </message>
    <message>
        <source>losowe, ile:</source>
        <translation>random, how many:</translation>
    </message>
    <message>
        <source>to samo ziarno daje te same starty na każdym komputerze</source>
        <translation>the same seed gives the same starts on every computer</translation>
    </message>
    <message>
        <source>współrzędne:</source>
        <translation>coordinates:</translation>
    </message>
    <message>
        <source>ziarno:</source>
        <translation>seed:</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>%1 od</source>
        <translation>%1 from</translation>
    </message>
    <message>
        <source>Metody (wartość albo lista wartości: 0.1; 0.5; 1)</source>
        <translation>Methods (a value or a list of values: 0.1; 0.5; 1)</translation>
    </message>
    <message>
        <source>Dodaj metodę</source>
        <translation>Add a method</translation>
    </message>
    <message>
        <source>punkty końcowe bliższe niż tyle są jednym minimum (dla funkcji testowej: znane minimum, gdy są od niego nie dalej)</source>
        <translation>end points closer than this are one minimum (for a test function: the known minimum, when they are no farther from it)</translation>
    </message>
    <message>
        <source>Uruchom</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Interrupt</translation>
    </message>
    <message>
        <source>tolerancja minimów:</source>
        <translation>tolerance of minima:</translation>
    </message>
    <message>
        <source>wątki:</source>
        <translation>threads:</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Minima</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Przebiegi</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Zapisz przebiegi CSV…</source>
        <translation>Save runs CSV…</translation>
    </message>
    <message>
        <source>Zapisz podsumowanie CSV…</source>
        <translation>Save summary CSV…</translation>
    </message>
    <message>
        <source>Baseny na mapie</source>
        <translation>Basins on the map</translation>
    </message>
    <message>
        <source>każdy punkt startowy w kolorze minimum, do którego doszedł</source>
        <translation>each starting point in the colour of the minimum it reached</translation>
    </message>
    <message>
        <source>cieniowanie (log obliczeń)</source>
        <translation>shading (log of evaluations)</translation>
    </message>
    <message>
        <source>komórki tym ciemniejsze, im więcej obliczeń</source>
        <translation>the more evaluations, the darker the cell</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>W głównym oknie nie ma zadania.</source>
        <translation>There is no exercise in the main window.</translation>
    </message>
    <message>
        <source>W głównym oknie nie wpisano funkcji.</source>
        <translation>No function has been typed in the main window.</translation>
    </message>
    <message>
        <source>Zakres startów: %1 „%2” nie jest liczbą.</source>
        <translation>Range of starts: %1 “%2” is not a number.</translation>
    </message>
    <message>
        <source>początek osi %1</source>
        <translation>start of axis %1</translation>
    </message>
    <message>
        <source>koniec osi %1</source>
        <translation>end of axis %1</translation>
    </message>
    <message>
        <source>Zakres startów: początek osi %1 musi być mniejszy od jej końca.</source>
        <translation>Range of starts: the start of axis %1 must be less than its end.</translation>
    </message>
    <message>
        <source>%1: „%2” nie jest liczbą całkowitą%3.</source>
        <translation>%1: “%2” is not an integer%3.</translation>
    </message>
    <message>
        <source> nieujemną</source>
        <translation> ≥ 0</translation>
    </message>
    <message>
        <source>Punkty siatki na osi: najwyżej %1 (jedna liczba na oś).</source>
        <translation>Grid points per axis: at most %1 (one number per axis).</translation>
    </message>
    <message>
        <source>Punkty siatki na osi</source>
        <translation>Grid points per axis</translation>
    </message>
    <message>
        <source>Liczba losowych startów</source>
        <translation>Number of random starts</translation>
    </message>
    <message>
        <source>Ziarno</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Starty: dwie współrzędne muszą być różne.</source>
        <translation>Starts: the two coordinates must differ.</translation>
    </message>
    <message>
        <source>Parametr %1: pusta lista wartości.</source>
        <translation>Parameter %1: an empty list of values.</translation>
    </message>
    <message>
        <source>Parametr %1: pusty element listy „%2” (wartości oddziela się średnikiem).</source>
        <translation>Parameter %1: an empty item of the list “%2” (values are separated by a semicolon).</translation>
    </message>
    <message>
        <source>Parametr %1: „%2” nie jest liczbą.</source>
        <translation>Parameter %1: “%2” is not a number.</translation>
    </message>
    <message>
        <source>Seria nie ma żadnej metody.</source>
        <translation>The series has no method.</translation>
    </message>
    <message>
        <source>Tolerancja minimów: „%1” nie jest liczbą.</source>
        <translation>Tolerance of minima: “%1” is not a number.</translation>
    </message>
    <message>
        <source>Liczba wątków</source>
        <translation>Number of threads</translation>
    </message>
    <message>
        <source>Liczba wątków musi być od 1 do 256.</source>
        <translation>The number of threads must be from 1 to 256.</translation>
    </message>
    <message>
        <source>Nie udało się uruchomić wątków serii.</source>
        <translation>Could not start the series&apos; threads.</translation>
    </message>
    <message>
        <source>Seria: %1 z %2 uruchomień</source>
        <translation>Series: %1 of %2 runs</translation>
    </message>
    <message>
        <source>, zostało około %1 s</source>
        <translation>, about %1 s left</translation>
    </message>
    <message>
        <source>Seria nie powiodła się: %1</source>
        <translation>The series failed: %1</translation>
    </message>
    <message>
        <source>Seria przerwana: %1 z %2 uruchomień zakończonych</source>
        <translation>Series interrupted: %1 of %2 runs finished</translation>
    </message>
    <message>
        <source>, %1 obliczeń, %2 s</source>
        <translation>, %1 evaluations, %2 s</translation>
    </message>
    <message>
        <source>nr</source>
        <translation>no.</translation>
    </message>
    <message>
        <source>metoda i parametry</source>
        <translation>method and parameters</translation>
    </message>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>obliczenia</source>
        <translation>evaluations</translation>
    </message>
    <message>
        <source>iteracje</source>
        <translation>iterations</translation>
    </message>
    <message>
        <source>koniec</source>
        <translation>end</translation>
    </message>
    <message>
        <source>punkt</source>
        <translation>point</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>uruchomienia</source>
        <translation>runs</translation>
    </message>
    <message>
        <source>nieudane</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>sukces</source>
        <translation>success</translation>
    </message>
    <message>
        <source>obliczenia: mediana</source>
        <translation>evaluations: median</translation>
    </message>
    <message>
        <source>kwartyle</source>
        <translation>quartiles</translation>
    </message>
    <message>
        <source>bez minimum: %1</source>
        <translation>no minimum: %1</translation>
    </message>
    <message>
        <source>część par (uruchomienie, cel)</source>
        <translation>share of (run, target) pairs</translation>
    </message>
    <message>
        <source>log10(liczba obliczeń); cele f − f* &lt; 1E-k, k = 1 … %1</source>
        <translation>log10(number of evaluations); targets f − f* &lt; 1E-k, k = 1 … %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku „%1”%2. Plik o tej nazwie, jeśli istniał, nie został zmieniony.</source>
        <translation>Could not save the file “%1”%2. The file of this name, if it existed, has not been changed.</translation>
    </message>
    <message>
        <source>Zapisz przebiegi serii</source>
        <translation>Save the runs of the series</translation>
    </message>
    <message>
        <source>Zapisz podsumowanie serii</source>
        <translation>Save the summary of the series</translation>
    </message>
    <message>
        <source>Seria: przygotowanie…</source>
        <translation>Series: preparing…</translation>
    </message>
    <message>
        <source>uruchomienie, które tyle razy obliczy wartość funkcji, kończy się jako nieudane („limit obliczeń”); bez niego niektóre szukania nie kończą się nigdy, gdy f maleje już tylko przez zaokrąglenia</source>
        <translation>a run that evaluates the function this many times ends as failed (“evaluation limit”); without it some searches never end, when f keeps decreasing only through round-off</translation>
    </message>
    <message>
        <source>limit obliczeń jednego uruchomienia:</source>
        <translation>evaluation limit of one run:</translation>
    </message>
    <message>
        <source>Limit obliczeń jednego uruchomienia</source>
        <translation>Evaluation limit of one run</translation>
    </message>
    <message>
        <source>Limit obliczeń jednego uruchomienia musi być liczbą całkowitą od 1 do %1.</source>
        <translation>The evaluation limit of one run must be an integer from 1 to %1.</translation>
    </message>
</context>
<context>
    <name>PasekMapy</name>
    <message>
        <source>obliczenia</source>
        <translation>evaluations</translation>
    </message>
</context>
<context>
    <name>PlikZadania</name>
    <message>
        <source>musi być obiektem</source>
        <translation>must be an object</translation>
    </message>
    <message>
        <source>brak obiektu &quot;starty&quot;</source>
        <translation>no &quot;starty&quot; object</translation>
    </message>
    <message>
        <source>&quot;starty&quot; musi mieć &quot;siatka&quot; albo &quot;losowe&quot;</source>
        <translation>&quot;starty&quot; must have &quot;siatka&quot; or &quot;losowe&quot;</translation>
    </message>
    <message>
        <source>&quot;siatka&quot; musi być tablicą 2 liczb całkowitych od 0</source>
        <translation>&quot;siatka&quot; must be an array of 2 integers from 0</translation>
    </message>
    <message>
        <source>&quot;siatka&quot; musi być liczbą całkowitą od 0</source>
        <translation>&quot;siatka&quot; must be an integer from 0</translation>
    </message>
    <message>
        <source>&quot;losowe&quot; musi być liczbą całkowitą od 0</source>
        <translation>&quot;losowe&quot; must be an integer from 0</translation>
    </message>
    <message>
        <source>&quot;ziarno&quot; musi być liczbą całkowitą od 0</source>
        <translation>&quot;ziarno&quot; must be an integer from 0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; musi być tablicą %2 liczb</source>
        <translation>&quot;%1&quot; must be an array of %2 numbers</translation>
    </message>
    <message>
        <source>&quot;osie&quot; musi być tablicą 2 numerów zmiennych od 1 do %1</source>
        <translation>&quot;osie&quot; must be an array of 2 variable numbers from 1 to %1</translation>
    </message>
    <message>
        <source>&quot;metody&quot; musi być tablicą</source>
        <translation>&quot;metody&quot; must be an array</translation>
    </message>
    <message>
        <source>każda z &quot;metody&quot; musi mieć &quot;metoda&quot; (tekst)</source>
        <translation>each of &quot;metody&quot; must have &quot;metoda&quot; (a text)</translation>
    </message>
    <message>
        <source>nieznana metoda %1</source>
        <translation>unknown method %1</translation>
    </message>
    <message>
        <source>metoda %1: brak obiektu &quot;parametry&quot;</source>
        <translation>method %1: no &quot;parametry&quot; object</translation>
    </message>
    <message>
        <source>metoda %1 nie ma parametru %2</source>
        <translation>method %1 has no parameter %2</translation>
    </message>
    <message>
        <source>metoda %1: parametr %2 musi być liczbą, null albo tablicą ich</source>
        <translation>method %1: parameter %2 must be a number, null or an array of them</translation>
    </message>
    <message>
        <source>&quot;tolerancja&quot; musi być liczbą</source>
        <translation>&quot;tolerancja&quot; must be a number</translation>
    </message>
    <message>
        <source>plik nie jest zapisany w UTF-8</source>
        <translation>the file is not written in UTF-8</translation>
    </message>
    <message>
        <source>plik nie jest poprawnym JSON-em (bajt %1: %2)</source>
        <translation>the file is not valid JSON (byte %1: %2)</translation>
    </message>
    <message>
        <source>to nie jest plik zadania programu Minimalizacja (brak &quot;format&quot;: &quot;minimalizacja&quot;)</source>
        <translation>this is not an exercise file of Minimalizacja (no &quot;format&quot;: &quot;minimalizacja&quot;)</translation>
    </message>
    <message>
        <source>&quot;wersja&quot; musi być liczbą całkowitą od 1</source>
        <translation>&quot;wersja&quot; must be an integer from 1</translation>
    </message>
    <message>
        <source>plik jest w wersji %1 formatu, nowszej niż ta, którą zna ten program (%2); otwórz go nowszą wersją programu</source>
        <translation>the file is in version %1 of the format, newer than the one this program knows (%2); open it with a newer version of the program</translation>
    </message>
    <message>
        <source>brak obiektu &quot;problem&quot;</source>
        <translation>no &quot;problem&quot; object</translation>
    </message>
    <message>
        <source>&quot;n&quot; musi być liczbą całkowitą od 1 do 99</source>
        <translation>&quot;n&quot; must be an integer from 1 to 99</translation>
    </message>
    <message>
        <source>&quot;funkcja&quot; musi być tekstem</source>
        <translation>&quot;funkcja&quot; must be a text</translation>
    </message>
    <message>
        <source>&quot;start&quot; musi być tablicą %1 liczb</source>
        <translation>&quot;start&quot; must be an array of %1 numbers</translation>
    </message>
    <message>
        <source>&quot;metoda&quot; musi być tekstem</source>
        <translation>&quot;metoda&quot; must be a text</translation>
    </message>
    <message>
        <source>brak obiektu &quot;parametry&quot;</source>
        <translation>no &quot;parametry&quot; object</translation>
    </message>
    <message>
        <source>brak parametru %1</source>
        <translation>no parameter %1</translation>
    </message>
    <message>
        <source>parametr %1 musi być liczbą albo null</source>
        <translation>parameter %1 must be a number or null</translation>
    </message>
    <message>
        <source>parametry metody: %1</source>
        <translation>method parameters: %1</translation>
    </message>
    <message>
        <source>brak obiektu &quot;wykres&quot;</source>
        <translation>no &quot;wykres&quot; object</translation>
    </message>
    <message>
        <source>&quot;wykres&quot;: %1 musi być liczbą</source>
        <translation>&quot;wykres&quot;: %1 must be a number</translation>
    </message>
    <message>
        <source>&quot;limit&quot; musi być liczbą całkowitą od 1 do %1 albo null</source>
        <translation>&quot;limit&quot; must be an integer from 1 to %1 or null</translation>
    </message>
    <message>
        <source>&quot;droga&quot; musi być true albo false</source>
        <translation>&quot;droga&quot; must be true or false</translation>
    </message>
    <message>
        <source>nie ma takiego pliku</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>to jest folder, nie plik</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>nie można go czytać (%1)</source>
        <translation>it cannot be read (%1)</translation>
    </message>
    <message>
        <source>plik jest większy niż 10 MB</source>
        <translation>the file is larger than 10 MB</translation>
    </message>
    <message>
        <source>błąd odczytu (%1)</source>
        <translation>read error (%1)</translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>parametr %1 musi być wartością logiczną (true, false) albo liczbą 1 lub 0</source>
        <translation>parameter %1 must be a logical value (true, false) or the number 1 or 0</translation>
    </message>
    <message>
        <source>&quot;wiersze&quot; musi być tablicą</source>
        <translation>&quot;wiersze&quot; must be an array</translation>
    </message>
    <message>
        <source>wiersz %1: </source>
        <translation>row %1: </translation>
    </message>
    <message>
        <source>brak &quot;metoda&quot; (tekst)</source>
        <translation>no &quot;metoda&quot; (a text)</translation>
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
    <message>
        <source>punkt bez wartości f, metoda nie może iść dalej</source>
        <translation>a point without a value of f, the method cannot go on</translation>
    </message>
    <message>
        <source>zakończono</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>osiągnięto zadaną wartość f</source>
        <translation>the given value of f reached</translation>
    </message>
    <message>
        <source>zmiana f mniejsza niż tolerancja f</source>
        <translation>change of f below tol. f</translation>
    </message>
    <message>
        <source>zmiana x mniejsza niż tolerancja x</source>
        <translation>change of x below tol. x</translation>
    </message>
    <message>
        <source>limit obliczeń metody</source>
        <translation>the method&apos;s evaluation limit</translation>
    </message>
    <message>
        <source>limit czasu</source>
        <translation>time limit</translation>
    </message>
    <message>
        <source>błąd biblioteki NLopt</source>
        <translation>NLopt library error</translation>
    </message>
    <message>
        <source>NLopt odrzuca parametry</source>
        <translation>NLopt rejects the parameters</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>błędy zaokrągleń nie pozwalają iść dalej</source>
        <translation>round-off errors prevent going on</translation>
    </message>
    <message>
        <source>nieznany kod NLopt</source>
        <translation>unknown NLopt code</translation>
    </message>
    <message>
        <source>tolerancje x i f osiągnięte</source>
        <translation>tolerances of x and f reached</translation>
    </message>
    <message>
        <source>limit iteracji</source>
        <translation>iteration limit</translation>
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
        <translation>Start over (no. of var.)</translation>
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
    <message>
        <source>Seria uruchomień…</source>
        <translation>Series of runs…</translation>
    </message>
    <message>
        <source>zadanie bez nazwy</source>
        <translation>untitled exercise</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Przenies z góry z odwróconym znakiem</source>
        <translation>Copy from above with the sign reversed</translation>
    </message>
    <message>
        <source>Proszę wpisać poprawną liczbę!</source>
        <translation>Please enter a valid number!</translation>
    </message>
    <message>
        <source>Ustawienia wykresu</source>
        <translation>Plot settings</translation>
    </message>
</context>
<context>
    <name>TabelaMetod</name>
    <message>
        <source>Krok początkowy musi być dodatni.</source>
        <translation>The initial step must be positive.</translation>
    </message>
    <message>
        <source>Tolerancja x musi być nieujemna.</source>
        <translation>Tol. x must not be negative.</translation>
    </message>
    <message>
        <source>Krok początkowy metody COBYLA musi być między 1E-150 a 1E+150.</source>
        <translation>COBYLA&apos;s initial step must be between 1E-150 and 1E+150.</translation>
    </message>
    <message>
        <source>Tolerancja x metody COBYLA musi wynosić co najmniej 1E-150 (przy mniejszej metoda nie kończy szukania).</source>
        <translation>COBYLA&apos;s tol. x must be at least 1E-150 (with a smaller one the method does not end its search).</translation>
    </message>
    <message>
        <source>Tolerancja f musi być nieujemna.</source>
        <translation>Tol. f must not be negative.</translation>
    </message>
    <message>
        <source>Limit obliczeń metody musi być liczbą całkowitą od 0 do 2147483647.</source>
        <translation>The method&apos;s evaluation limit must be an integer from 0 to 2147483647.</translation>
    </message>
    <message>
        <source>Proszę wypełnić pola krok, tol. x i limit!</source>
        <translation>Please fill in the fields step, tol. x and limit!</translation>
    </message>
    <message>
        <source>Proszę wpisać poprawną liczbę zmiennoprzecinkową (krok, tol. x, tol. f, limit)!</source>
        <translation>Please enter a valid floating-point number (step, tol. x, tol. f, limit)!</translation>
    </message>
    <message>
        <source>krok:</source>
        <translation>step:</translation>
    </message>
    <message>
        <source>krok początkowy</source>
        <translation>initial step</translation>
    </message>
    <message>
        <source>tol. x:</source>
        <translation>tol. x:</translation>
    </message>
    <message>
        <source>tolerancja x (bezwzględna)</source>
        <translation>tolerance of x (absolute)</translation>
    </message>
    <message>
        <source>tol. f:</source>
        <translation>tol. f:</translation>
    </message>
    <message>
        <source>tolerancja f (bezwzględna, puste: bez)</source>
        <translation>tolerance of f (absolute; empty: none)</translation>
    </message>
    <message>
        <source>limit:</source>
        <translation>limit:</translation>
    </message>
    <message>
        <source>limit obliczeń metody (0: bez)</source>
        <translation>the method&apos;s evaluation limit (0: none)</translation>
    </message>
    <message>
        <source>Neldera-Meada (NLopt)</source>
        <translation>Nelder–Mead (NLopt)</translation>
    </message>
    <message>
        <source>met. Neldera-Meada</source>
        <translation>Nelder–Mead method</translation>
    </message>
    <message>
        <source>Neldera-Meada</source>
        <translation>Nelder–Mead</translation>
    </message>
    <message>
        <source>Sbplx (NLopt)</source>
        <translation>Sbplx (NLopt)</translation>
    </message>
    <message>
        <source>met. Sbplx</source>
        <translation>Sbplx method</translation>
    </message>
    <message>
        <source>PRAXIS (NLopt)</source>
        <translation>PRAXIS (NLopt)</translation>
    </message>
    <message>
        <source>met. PRAXIS</source>
        <translation>PRAXIS method</translation>
    </message>
    <message>
        <source>COBYLA (NLopt)</source>
        <translation>COBYLA (NLopt)</translation>
    </message>
    <message>
        <source>met. COBYLA</source>
        <translation>COBYLA method</translation>
    </message>
    <message>
        <source>BOBYQA (NLopt)</source>
        <translation>BOBYQA (NLopt)</translation>
    </message>
    <message>
        <source>met. BOBYQA</source>
        <translation>BOBYQA method</translation>
    </message>
    <message>
        <source>Metoda BOBYQA wymaga co najmniej dwóch zmiennych.</source>
        <translation>The BOBYQA method needs at least two variables.</translation>
    </message>
    <message>
        <source>Limit obliczeń metody musi być liczbą całkowitą nieujemną.</source>
        <translation>The method&apos;s evaluation limit must be a non-negative integer.</translation>
    </message>
    <message>
        <source>Proszę wypełnić pole tol. x!</source>
        <translation>Please fill in the field tol. x!</translation>
    </message>
    <message>
        <source>Proszę wpisać poprawną liczbę zmiennoprzecinkową (tol. x, tol. f, krok, limit)!</source>
        <translation>Please enter a valid floating-point number (tol. x, tol. f, step, limit)!</translation>
    </message>
    <message>
        <source>met. Neldera-Meada (własna)</source>
        <translation>Nelder–Mead method (own)</translation>
    </message>
    <message>
        <source>Neldera-Meada (własna)</source>
        <translation>Nelder–Mead (own)</translation>
    </message>
    <message>
        <source>tolerancja x (max |xᵢ − x_najl.|)</source>
        <translation>tolerance of x (max |xᵢ − x_best|)</translation>
    </message>
    <message>
        <source>tolerancja f (max |fᵢ − f_najl.|, puste: bez)</source>
        <translation>tolerance of f (max |fᵢ − f_best|; empty: none)</translation>
    </message>
    <message>
        <source>krok sympleksu początkowego (puste: x_k·1,05, przy zerze 0,00025)</source>
        <translation>step of the initial simplex (empty: x_k·1.05, 0.00025 at zero)</translation>
    </message>
    <message>
        <source>limit obliczeń metody (puste: 200·n obliczeń i 200·n iteracji, 0: bez)</source>
        <translation>the method&apos;s evaluation limit (empty: 200·n evaluations and 200·n iterations; 0: none)</translation>
    </message>
    <message>
        <source>rozpięcie sympleksu</source>
        <translation>simplex size</translation>
    </message>
    <message>
        <source>Beta musi być z przedziału (0;1).</source>
        <translation>Beta must lie in the interval (0;1).</translation>
    </message>
    <message>
        <source>Proszę wypełnić wszystkie pola (tau, beta, epsilon)!</source>
        <translation>Please fill in all the fields (tau, beta, epsilon)!</translation>
    </message>
    <message>
        <source>Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau, beta, epsilon)!</source>
        <translation>Please enter a valid floating-point number (tau, beta, epsilon)!</translation>
    </message>
    <message>
        <source>Hooka-Jeevesa</source>
        <translation>Hooke–Jeeves</translation>
    </message>
    <message>
        <source>met. Hooka-Jeevesa</source>
        <translation>Hooke–Jeeves method</translation>
    </message>
    <message>
        <source>Hooke’a-Jeevesa</source>
        <translation>Hooke–Jeeves</translation>
    </message>
    <message>
        <source>Gaussa-Seidla</source>
        <translation>Gauss–Seidel</translation>
    </message>
    <message>
        <source>met. Gaussa-Seidela</source>
        <translation>Gauss–Seidel method</translation>
    </message>
    <message>
        <source>Proszę wypełnić tau!</source>
        <translation>Please fill in tau!</translation>
    </message>
    <message>
        <source>Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau)!</source>
        <translation>Please enter a valid floating-point number (tau)!</translation>
    </message>
    <message>
        <source>Współczynniki adaptacyjne: 1 (tak) albo 0 (nie).</source>
        <translation>Adaptive coefficients: 1 (yes) or 0 (no).</translation>
    </message>
    <message>
        <source>adapt.</source>
        <translation>adapt.</translation>
    </message>
    <message>
        <source>współczynniki adaptacyjne Gao i Hana (2012): ekspansja 1 + 2/n, kontrakcja 0,75 − 1/(2n), redukcja 1 − 1/n</source>
        <translation>adaptive coefficients of Gao and Han (2012): expansion 1 + 2/n, contraction 0.75 − 1/(2n), shrinkage 1 − 1/n</translation>
    </message>
    <message>
        <source>krok</source>
        <translation>step</translation>
    </message>
    <message>
        <source>NEWUOA (NLopt)</source>
        <translation>NEWUOA (NLopt)</translation>
    </message>
    <message>
        <source>met. NEWUOA</source>
        <translation>NEWUOA method</translation>
    </message>
    <message>
        <source>Metoda NEWUOA wymaga co najmniej dwóch zmiennych.</source>
        <translation>The NEWUOA method needs at least two variables.</translation>
    </message>
</context>
<context>
    <name>Wyrazenie</name>
    <message>
        <source>puste wyrażenie</source>
        <translation>empty expression</translation>
    </message>
    <message>
        <source>nieoczekiwany znak</source>
        <translation>unexpected character</translation>
    </message>
    <message>
        <source>niepoprawny zapis liczby</source>
        <translation>malformed number</translation>
    </message>
    <message>
        <source>liczba poza zakresem</source>
        <translation>number out of range</translation>
    </message>
    <message>
        <source>nieznana nazwa</source>
        <translation>unknown name</translation>
    </message>
    <message>
        <source>brak nawiasu po nazwie funkcji</source>
        <translation>missing parenthesis after a function name</translation>
    </message>
    <message>
        <source>zbyt głębokie zagnieżdżenie</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>nieoczekiwany operator</source>
        <translation>unexpected operator</translation>
    </message>
    <message>
        <source>nadmiarowy nawias zamykający</source>
        <translation>extra closing parenthesis</translation>
    </message>
    <message>
        <source>puste nawiasy</source>
        <translation>empty parentheses</translation>
    </message>
    <message>
        <source>brak argumentu funkcji</source>
        <translation>missing function argument</translation>
    </message>
    <message>
        <source>brak argumentu operatora</source>
        <translation>missing operand</translation>
    </message>
    <message>
        <source>nieoczekiwany koniec wyrażenia</source>
        <translation>unexpected end of expression</translation>
    </message>
    <message>
        <source>brak nawiasu zamykającego</source>
        <translation>missing closing parenthesis</translation>
    </message>
    <message>
        <source>oczekiwano operatora</source>
        <translation>operator expected</translation>
    </message>
    <message>
        <source>brak poprawnie skompilowanego wyrażenia</source>
        <translation>no correctly compiled expression</translation>
    </message>
    <message>
        <source>dzielenie przez zero</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>przepełnienie przy dodawaniu</source>
        <translation>overflow in addition</translation>
    </message>
    <message>
        <source>przepełnienie przy odejmowaniu</source>
        <translation>overflow in subtraction</translation>
    </message>
    <message>
        <source>przepełnienie przy mnożeniu</source>
        <translation>overflow in multiplication</translation>
    </message>
    <message>
        <source>przepełnienie przy dzieleniu</source>
        <translation>overflow in division</translation>
    </message>
    <message>
        <source>przepełnienie przy potęgowaniu</source>
        <translation>overflow in power</translation>
    </message>
    <message>
        <source>potęga liczby ujemnej o wykładniku niecałkowitym</source>
        <translation>power of a negative number with a non-integer exponent</translation>
    </message>
    <message>
        <source>potęga zera o wykładniku ujemnym</source>
        <translation>power of zero with a negative exponent</translation>
    </message>
    <message>
        <source>pierwiastek kwadratowy z liczby ujemnej</source>
        <translation>square root of a negative number</translation>
    </message>
    <message>
        <source>logarytm (%) z liczby niedodatniej</source>
        <translation>logarithm (%) of a non-positive number</translation>
    </message>
    <message>
        <source>% z liczby spoza przedziału [-1, 1]</source>
        <translation>% of a number outside [-1, 1]</translation>
    </message>
    <message>
        <source>przepełnienie w funkcji %</source>
        <translation>overflow in the function %</translation>
    </message>
    <message>
        <source>wynik funkcji % nie jest liczbą skończoną</source>
        <translation>the result of the function % is not a finite number</translation>
    </message>
    <message>
        <source>wartość zmiennej % nie jest liczbą</source>
        <translation>the value of the variable % is not a number</translation>
    </message>
    <message>
        <source>wartość zmiennej % jest nieskończona</source>
        <translation>the value of the variable % is infinite</translation>
    </message>
    <message>
        <source>„</source>
        <translation>“</translation>
    </message>
    <message>
        <source> na pozycji </source>
        <translation> at position </translation>
    </message>
    <message>
        <source>znak o kodzie </source>
        <translation>character of code </translation>
    </message>
    <message>
        <source>bajt 0x</source>
        <translation>byte 0x</translation>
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
