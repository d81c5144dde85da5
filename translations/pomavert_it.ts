<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Riduci a icona</translation>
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
        <translation>Uso: pomavert [--folder DIR] [--replay FILE | FILE]
Gioca a Pomavert, un rompicapo in cui si allineano cinque biglie su un campo 9 × 9.

  --folder DIR   gioca con l’installazione nella cartella DIR (con Image/, Sounds/ e data/)
  --replay FILE  guarda la partita registrata in FILE (un file .pomavert-replay);
                 un FILE indicato da solo viene riprodotto allo stesso modo
  -h, --help     mostra questo aiuto ed esci
  --version      mostra la versione ed esci
</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Aiuto di Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Inserisci il tuo nome.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Vuoi davvero cancellare i record di questo livello?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Inserisci il tuo indirizzo.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Spiacenti, impossibile aprire il file di aiuto.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 punteggio non è stato inviato; partirà con il prossimo invio.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n punteggio non è stato inviato; partirà con il prossimo invio.</numerusform>
            <numerusform>%n punteggi non sono stati inviati; partiranno con il prossimo invio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Impossibile scrivere il tuo punteggio nel file dei record: %1. Non compare tra i record.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Impossibile scrivere il file dei record: %1. Non è stato cancellato nulla.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Impossibile salvare la partita: %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>Impossibile rimuovere la vecchia partita salvata: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>PUNTEGGIO</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PROSSIME</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Musica di sottofondo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Inserisci il tuo nome:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Il tuo risultato entra nei record di questo livello.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Il tuo indirizzo e-mail o web:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Invio dei punteggi</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>I nuovi record vengono pubblicati online.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Gli otto migliori</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Livello</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Pausa (Spazio)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Mossa successiva (Freccia destra)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocità normale</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Quattro volte più veloce</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Fino alla fine (Fine)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Smetti di guardare (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Riproduci (Spazio)</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Nessun server dei punteggi impostato per questa installazione (ScoreServer in pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>Impossibile avviare l’invio: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 non è il modulo di invio del gioco</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>%1 non è presente nell’installazione del gioco</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Impossibile leggere il file dei record: %1. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Impossibile scrivere il file dei record (%1). Non è stato inviato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n punteggio è stato inviato, ma non è stato possibile scrivere il file dei record (%1); resta segnato come non inviato e verrà inviato di nuovo al prossimo invio.</numerusform>
            <numerusform>%n punteggi sono stati inviati, ma non è stato possibile scrivere il file dei record (%1); restano segnati come non inviati e verranno inviati di nuovo al prossimo invio.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Il server dei punteggi «%1» impostato in pomavert.ini non è un indirizzo http o https valido.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1 punteggio è stato inviato, ma non è stato possibile scrivere il file dei record (%1); resta segnato come non inviato e verrà inviato di nuovo al prossimo invio.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Il server dei punteggi sta ricevendo troppi invii in questo momento (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Il server dei punteggi ha smesso di attendere l’invio (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Il server dei punteggi non ha potuto accettare l’invio in questo momento (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Il server dei punteggi ha reindirizzato l’invio altrove (%1); lì i punteggi non vengono inviati.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Il server dei punteggi non ha accettato l’invio (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Chiede di attendere %1 prima di riprovare.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Il server dei punteggi non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Impossibile raggiungere il server dei punteggi: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Impossibile guardare questo replay: %1.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Impossibile leggere le immagini del gioco.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Impossibile leggere le immagini delle biglie: %1</translation>
    </message>
    <message>
        <source>The replay %1 cannot be watched: %2.</source>
        <translation>Impossibile guardare il replay %1: %2.</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Salva il replay</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Replay di Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Record online</translation>
    </message>
    <message>
        <source>This record has no replay to watch: %1.</source>
        <translation>Questo record non ha un replay: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved in %1.</source>
        <translation>Impossibile salvare il replay: %1.</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Guarda il replay</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Salva il replay come…</translation>
    </message>
</context>
</TS>
