<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimalizuj</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pomavert [--folder DIR] [--replay FILE | FILE]
Play Pomavert, a lines-of-five puzzle on a 9 x 9 board.

  --folder DIR   play from the installation in DIR (its Image/, Sounds/ and data/)
  --replay FILE  watch the game recorded in FILE (a .pomavert-replay file);
                 a FILE named alone is watched the same way
  -h, --help     show this help and exit
  --version      show the version and exit
</source>
        <translation>Użycie: pomavert [--folder DIR] [--replay FILE | FILE]
Graj w Pomavert, łamigłówkę, w której układa się linie z pięciu kul na planszy 9 × 9.

  --folder DIR   graj z instalacji w katalogu DIR (jego Image/, Sounds/ i data/)
  --replay FILE  obejrzyj grę zapisaną w pliku FILE (plik .pomavert-replay);
                 FILE podany bez opcji jest odtwarzany tak samo
  -h, --help     pokaż tę pomoc i zakończ
  --version      pokaż wersję i zakończ
</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Pomoc – Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Wpisz swoje imię.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Czy na pewno wyczyścić rekordy tego poziomu?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Wpisz swój adres.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Niestety nie można otworzyć pliku pomocy.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 wynik nie został wysłany; zostanie wysłany przy następnej wysyłce.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n wynik nie został wysłany; zostanie wysłany przy następnej wysyłce.</numerusform>
            <numerusform>%n wyniki nie zostały wysłane; zostaną wysłane przy następnej wysyłce.</numerusform>
            <numerusform>%n wyników nie zostało wysłanych; zostaną wysłane przy następnej wysyłce.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Nie udało się zapisać wyniku w pliku rekordów: %1. Nie ma go w tabeli.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Nie udało się zapisać pliku rekordów: %1. Nic nie wyczyszczono.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Nie udało się zapisać gry: %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>Nie udało się usunąć starej zapisanej gry: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>WYNIK</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NASTĘPNE</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Muzyka w tle</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Wsparcie</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Wpisz swoje imię:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Twój wynik trafi do rekordów tego poziomu.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Twój e-mail lub adres WWW:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Wysyłanie wyników</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Nowe rekordy są publikowane online.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Najlepsza ósemka</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Poziom</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Pauza (Spacja)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Następny ruch (strzałka w prawo)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normalna prędkość</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Cztery razy szybciej</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Do końca (End)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Zakończ oglądanie (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Odtwórz (Spacja)</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Ta instalacja nie ma ustawionego serwera wyników (ScoreServer w pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>Nie można rozpocząć wysyłania: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 nie jest modułem wysyłania gry</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>brak %1 w instalacji gry</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Nie udało się odczytać pliku rekordów: %1. Nic nie wysłano.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Nie udało się zapisać pliku rekordów (%1). Nic nie wysłano.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>Wysłano %n wynik, ale nie udało się zapisać pliku rekordów (%1), więc nadal jest oznaczony jako niewysłany i zostanie wysłany ponownie przy następnej wysyłce.</numerusform>
            <numerusform>Wysłano %n wyniki, ale nie udało się zapisać pliku rekordów (%1), więc nadal są oznaczone jako niewysłane i zostaną wysłane ponownie przy następnej wysyłce.</numerusform>
            <numerusform>Wysłano %n wyników, ale nie udało się zapisać pliku rekordów (%1), więc nadal są oznaczone jako niewysłane i zostaną wysłane ponownie przy następnej wysyłce.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Serwer wyników „%1” ustawiony w pomavert.ini nie jest poprawnym adresem http ani https.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekundę</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundę</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minutę</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzinę</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzinę</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>Wysłano 1 wynik, ale nie udało się zapisać pliku rekordów (%1), więc nadal jest oznaczony jako niewysłany i zostanie wysłany ponownie przy następnej wysyłce.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Serwer wyników otrzymuje teraz zbyt wiele wysyłek (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Serwer wyników przestał czekać na wysyłkę (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Serwer wyników nie mógł teraz przyjąć wysyłki (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Serwer wyników przekierował wysyłkę w inne miejsce (%1), do którego wyniki nie są wysyłane.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Serwer wyników nie przyjął wysyłki (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Prosi, by odczekać %1 przed kolejną próbą.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Serwer wyników nie odpowiedział w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Nie można połączyć się z serwerem wyników: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Tej powtórki nie można obejrzeć: %1.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Maks.:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Nie można odczytać obrazów gry.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Nie można odczytać obrazów kul: %1</translation>
    </message>
    <message>
        <source>The replay %1 cannot be watched: %2.</source>
        <translation>Powtórki %1 nie można obejrzeć: %2.</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Zapisz powtórkę</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Powtórki Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Rekordy online</translation>
    </message>
    <message>
        <source>This record has no replay to watch: %1.</source>
        <translation>Ten rekord nie ma powtórki: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved in %1.</source>
        <translation>Nie udało się zapisać powtórki: %1.</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Obejrzyj powtórkę</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Zapisz powtórkę jako…</translation>
    </message>
</context>
</TS>
