<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimieren</translation>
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
        <translation>Aufruf: pomavert [--folder DIR] [--replay FILE | FILE]
Spiele Pomavert, ein Denkspiel, in dem du auf einem 9×9-Feld Reihen aus fünf Kugeln bildest.

  --folder DIR   spiele mit der Installation im Ordner DIR (mit Image/, Sounds/ und data/)
  --replay FILE  sieh dir das in FILE aufgezeichnete Spiel an (eine .pomavert-replay-Datei);
                 eine allein angegebene FILE wird genauso abgespielt
  -h, --help     zeige diese Hilfe und beende das Programm
  --version      zeige die Version und beende das Programm
</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Pomavert-Hilfe</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Willst du die Bestenliste dieses Levels wirklich löschen?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Bitte gib deine Adresse ein.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Die Hilfedatei lässt sich leider nicht öffnen.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 Ergebnis wurde nicht gesendet; es wird beim nächsten Hochladen mitgeschickt.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n Ergebnis wurde nicht gesendet; es wird beim nächsten Hochladen mitgeschickt.</numerusform>
            <numerusform>%n Ergebnisse wurden nicht gesendet; sie werden beim nächsten Hochladen mitgeschickt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Dein Ergebnis konnte nicht in die Datei der Bestenliste geschrieben werden: %1. Es steht nicht in der Bestenliste.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Die Datei der Bestenliste konnte nicht geschrieben werden: %1. Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Dein Spiel konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>Das alte gespeicherte Spiel konnte nicht entfernt werden: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NÄCHSTE</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Neuer Rekord!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Bitte gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Dein Ergebnis kommt in die Bestenliste dieses Levels.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Deine E-Mail- oder Webadresse:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Ergebnisse werden gesendet</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Neue Rekorde kommen in die Online-Bestenliste.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Die besten acht</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Pause (Leertaste)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Nächster Zug (Pfeil nach rechts)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normale Geschwindigkeit</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Viermal so schnell</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Zum Ende (Ende)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Zuschauen beenden (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Abspielen (Leertaste)</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Für diese Installation ist kein Punkteserver eingestellt (ScoreServer in pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>Das Hochladen kann nicht beginnen: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 ist nicht das Upload-Modul des Spiels</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>%1 fehlt in der Installation des Spiels</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Die Datei der Bestenliste konnte nicht gelesen werden: %1. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Die Datei der Bestenliste konnte nicht geschrieben werden (%1). Es wurde nichts gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n Ergebnis wurde gesendet, aber die Datei der Bestenliste konnte nicht geschrieben werden (%1); es gilt daher weiter als nicht gesendet und wird beim nächsten Hochladen noch einmal gesendet.</numerusform>
            <numerusform>%n Ergebnisse wurden gesendet, aber die Datei der Bestenliste konnte nicht geschrieben werden (%1); sie gelten daher weiter als nicht gesendet und werden beim nächsten Hochladen noch einmal gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Der in pomavert.ini eingestellte Punkteserver „%1“ ist keine gültige http- oder https-Adresse.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1 Ergebnis wurde gesendet, aber die Datei der Bestenliste konnte nicht geschrieben werden (%1); es gilt daher weiter als nicht gesendet und wird beim nächsten Hochladen noch einmal gesendet.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Beim Punkteserver kommen gerade zu viele Uploads an (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Der Punkteserver hat das Warten auf den Upload aufgegeben (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Der Punkteserver konnte den Upload gerade nicht annehmen (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Der Punkteserver hat den Upload an eine andere Stelle weitergeleitet (%1); dorthin werden die Ergebnisse nicht gesendet.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Der Punkteserver hat den Upload nicht angenommen (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Er bittet dich, %1 zu warten, bevor du es noch einmal versuchst.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Der Punkteserver hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Der Punkteserver ist nicht erreichbar: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Diese Wiederholung kann nicht abgespielt werden: %1.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Die Bilder des Spiels lassen sich nicht lesen.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Die Bilder der Kugeln lassen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>The replay %1 cannot be watched: %2.</source>
        <translation>Die Wiederholung %1 kann nicht abgespielt werden: %2.</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Wiederholung speichern</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Pomavert-Wiederholungen (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Online-Bestenliste</translation>
    </message>
    <message>
        <source>This record has no replay to watch: %1.</source>
        <translation>Zu diesem Eintrag gibt es keine Wiederholung: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved in %1.</source>
        <translation>Die Wiederholung konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Wiederholung ansehen</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Wiederholung speichern unter …</translation>
    </message>
</context>
</TS>
