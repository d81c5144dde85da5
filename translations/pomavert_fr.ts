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
        <translation>Utilisation&#xa0;: pomavert [--folder DIR] [--replay FILE | FILE]
Jouez à Pomavert, un jeu de réflexion où l’on aligne cinq boules sur un plateau de 9 × 9.

  --folder DIR   jouer avec l’installation du dossier DIR (ses Image/, Sounds/ et data/)
  --replay FILE  regarder la partie enregistrée dans FILE (un fichier .pomavert-replay)&#x202f;;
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
        <translation>Partie terminée&#x202f;!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Voulez-vous vraiment effacer les records de ce niveau&#x202f;?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Veuillez saisir votre adresse.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Désolé, impossible d’ouvrir le fichier d’aide.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 score n’a pas été envoyé&#x202f;; il partira avec le prochain envoi.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n score n’a pas été envoyé&#x202f;; il partira avec le prochain envoi.</numerusform>
            <numerusform>%n scores n’ont pas été envoyés&#x202f;; ils partiront avec le prochain envoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Votre score n’a pas pu être enregistré dans le fichier des records&#xa0;: %1. Il ne figure pas dans le tableau.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Le fichier des records n’a pas pu être enregistré&#xa0;: %1. Rien n’a été effacé.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Votre partie n’a pas pu être enregistrée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>L’ancienne partie enregistrée n’a pas pu être supprimée&#xa0;: %1.</translation>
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
        <translation>Nouveau record&#x202f;!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Veuillez saisir votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Votre résultat entre dans les records de ce niveau.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Votre adresse e-mail ou web&#xa0;:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Envoi des scores</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Les nouveaux records sont publiés en ligne.</translation>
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
        <translation>Coup suivant (Flèche droite)</translation>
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
        <translation>Jusqu’à la fin (Fin)</translation>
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
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Aucun serveur de scores n’est défini pour cette installation (ScoreServer dans pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>L’envoi ne peut pas commencer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 n’est pas le module d’envoi du jeu</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>%1 est absent de l’installation du jeu</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Le fichier des records n’a pas pu être lu&#xa0;: %1. Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Le fichier des records n’a pas pu être enregistré (%1). Rien n’a été envoyé.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n score a été envoyé, mais le fichier des records n’a pas pu être enregistré (%1)&#x202f;; il reste marqué comme non envoyé et partira de nouveau avec le prochain envoi.</numerusform>
            <numerusform>%n scores ont été envoyés, mais le fichier des records n’a pas pu être enregistré (%1)&#x202f;; ils restent marqués comme non envoyés et partiront de nouveau avec le prochain envoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Le serveur de scores «&#xa0;%1&#xa0;» défini dans pomavert.ini n’est pas une adresse http ou https valide.</translation>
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
        <translation>1 score a été envoyé, mais le fichier des records n’a pas pu être enregistré (%1)&#x202f;; il reste marqué comme non envoyé et partira de nouveau avec le prochain envoi.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Le serveur de scores reçoit trop d’envois en ce moment (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Le serveur de scores a cessé d’attendre l’envoi (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Le serveur de scores n’a pas pu accepter l’envoi pour le moment (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Le serveur de scores a redirigé l’envoi ailleurs (%1)&#x202f;; les scores n’y sont pas envoyés.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Le serveur de scores n’a pas accepté l’envoi (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Il demande d’attendre %1 avant de réessayer.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Le serveur de scores n’a pas répondu dans les %1 secondes.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Impossible de joindre le serveur de scores&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Impossible de regarder cette rediffusion&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max&#xa0;:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Impossible de lire les images du jeu.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Impossible de lire les images des boules&#xa0;: %1</translation>
    </message>
    <message>
        <source>The replay %1 cannot be watched: %2.</source>
        <translation>Impossible de regarder la rediffusion %1&#xa0;: %2.</translation>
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
        <source>This record has no replay to watch: %1.</source>
        <translation>Ce record n’a pas de rediffusion à regarder&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved in %1.</source>
        <translation>La rediffusion n’a pas pu être enregistrée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Regarder la rediffusion</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Enregistrer la rediffusion sous…</translation>
    </message>
</context>
</TS>
