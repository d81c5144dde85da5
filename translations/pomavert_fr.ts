<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Réduire</translation>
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
        <translation>Utilisation: pomavert [--folder DIR] [--replay FILE | FILE]
Jouez à Pomavert, un puzzle de lignes de cinq sur un plateau de 9 x 9.

  --folder DIR   jouer depuis l&apos;installation du dossier DIR (ses Image/, Sounds/ et data/)
  --replay FILE  regarder la partie enregistrée dans FILE (un fichier .pomavert-replay) ;
                 un FILE donné seul est regardé de la même façon
  -h, --help     afficher cette aide et quitter
  --version      afficher la version et quitter
</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Aide de Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Partie terminée !</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Veuillez entrer votre nom.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Voulez-vous vraiment effacer les records de ce niveau ?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Veuillez entrer votre adresse.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Désolé, impossible d&apos;ouvrir le fichier d&apos;aide.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 score n&apos;a pas été envoyé ; il partira avec le prochain envoi.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n score n&apos;a pas été envoyé ; il partira avec le prochain envoi.</numerusform>
            <numerusform>%n scores n&apos;ont pas été envoyés ; ils partiront avec le prochain envoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Votre score n&apos;a pas pu être écrit dans le fichier des records %1. Il n&apos;est pas dans le tableau.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Le fichier des records %1. Rien n&apos;a été effacé.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Votre partie n&apos;a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>L&apos;ancienne partie enregistrée n&apos;a pas pu être supprimée : %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIVANTES</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Musique de fond</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Un nouveau record !</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Veuillez entrer votre nom :</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Votre résultat entre dans les records de ce niveau.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Votre e-mail ou adresse web :</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Envoi des scores</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Les nouveaux records vont dans la liste en ligne.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Les huit meilleurs</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Pause (Espace)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Coup suivant (Droite)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Quatre fois plus vite</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Jusqu&apos;à la fin (Fin)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Arrêter de regarder (Échap)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Lecture (Espace)</translation>
    </message>
</context>
<context>
    <name>ReplayTexts</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the game may not open the file</source>
        <translation>le jeu n&apos;a pas le droit d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk cannot be written to</source>
        <translation>le disque est protégé en écriture</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>le système signale&#x202f;: %1</translation>
    </message>
    <message>
        <source>the file is far larger than any replay</source>
        <translation>le fichier est bien plus gros qu&apos;une rediffusion</translation>
    </message>
    <message>
        <source>the file is not a Pomavert replay</source>
        <translation>le fichier n&apos;est pas une rediffusion de Pomavert</translation>
    </message>
    <message>
        <source>it was recorded by another version of the game (replay version %1)</source>
        <translation>elle a été enregistrée par une autre version du jeu (rediffusion de version %1)</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>le fichier est endommagé ou tronqué</translation>
    </message>
    <message>
        <source>move %1: the ball is moved onto itself</source>
        <translation>coup %1&#x202f;: la boule est déplacée sur sa propre case</translation>
    </message>
    <message>
        <source>move %1: there is no ball on the starting cell</source>
        <translation>coup %1&#x202f;: il n&apos;y a pas de boule sur la case de départ</translation>
    </message>
    <message>
        <source>move %1: the blocked cell cannot move</source>
        <translation>coup %1&#x202f;: la case bloquée ne peut pas bouger</translation>
    </message>
    <message>
        <source>move %1: a fixed ball cannot move</source>
        <translation>coup %1&#x202f;: une boule fixe ne peut pas bouger</translation>
    </message>
    <message>
        <source>move %1: the target is the blocked cell</source>
        <translation>coup %1&#x202f;: la destination est la case bloquée</translation>
    </message>
    <message>
        <source>move %1: the target cell is not empty</source>
        <translation>coup %1&#x202f;: la case d&apos;arrivée n&apos;est pas vide</translation>
    </message>
    <message>
        <source>move %1: no path reaches the target</source>
        <translation>coup %1&#x202f;: aucun chemin ne mène à la destination</translation>
    </message>
    <message>
        <source>the balls it holds are not the ones its game brought</source>
        <translation>ses boules ne sont pas celles que sa partie a amenées</translation>
    </message>
    <message>
        <source>it ends a game that is not over</source>
        <translation>elle termine une partie qui n&apos;est pas finie</translation>
    </message>
    <message>
        <source>it goes on after its game is over</source>
        <translation>elle continue après la fin de sa partie</translation>
    </message>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Cette rediffusion ne peut pas être regardée&#x202f;: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved: %1.</source>
        <translation>La rediffusion n&apos;a pas pu être enregistrée : %1.</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Aucun serveur de scores n&apos;est défini pour cette installation (ScoreServer dans pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>L&apos;envoi ne peut pas commencer : %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 n&apos;est pas le module d&apos;envoi du jeu</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>%1 manque dans l&apos;installation du jeu</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Le fichier des records %1. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Le fichier des records n&apos;a pas pu être écrit (%1). Rien n&apos;a été envoyé.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n score a été envoyé, mais le fichier des records n&apos;a pas pu être écrit (%1) ; il reste marqué non envoyé et sera renvoyé au prochain envoi.</numerusform>
            <numerusform>%n scores ont été envoyés, mais le fichier des records n&apos;a pas pu être écrit (%1) ; ils restent marqués non envoyés et seront renvoyés au prochain envoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Le serveur de scores « %1 » défini dans pomavert.ini n&apos;est pas une adresse http ou https valide.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1 score a été envoyé, mais le fichier des records n&apos;a pas pu être écrit (%1) ; il reste marqué non envoyé et sera renvoyé au prochain envoi.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Le serveur de scores reçoit trop d&apos;envois en ce moment (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Le serveur de scores a cessé d&apos;attendre l&apos;envoi (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Le serveur de scores n&apos;a pas pu accepter l&apos;envoi pour le moment (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Le serveur de scores a redirigé l&apos;envoi ailleurs (%1) ; les scores n&apos;y sont pas envoyés.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Le serveur de scores n&apos;a pas accepté l&apos;envoi (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Il demande d&apos;attendre %1 avant de réessayer.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Le serveur de scores n&apos;a pas répondu en %1 secondes.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Impossible de joindre le serveur de scores : %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Max:</source>
        <translation>Max :</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Les images du jeu ne peuvent pas être lues.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Impossible de lire les images des boules %1</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Enregistrer la rediffusion</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Rediffusions Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Records en ligne</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Regarder la rediffusion</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Enregistrer la rediffusion sous…</translation>
    </message>
    <message>
        <source>This record has no replay to watch.</source>
        <translation>Ce record n&apos;a pas de rediffusion à regarder.</translation>
    </message>
</context>
</TS>
