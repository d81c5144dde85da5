<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimizar</translation>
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
Juega a Pomavert, un juego de lógica en el que formas líneas de cinco bolas en un tablero de 9 × 9.

  --folder DIR   juega con la instalación de la carpeta DIR (sus Image/, Sounds/ y data/)
  --replay FILE  mira la partida grabada en FILE (un archivo .pomavert-replay);
                 un FILE indicado sin opción se reproduce igual
  -h, --help     muestra esta ayuda y sale
  --version      muestra la versión y sale
</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Ayuda de Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Escribe tu nombre.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>¿Seguro que quieres borrar los récords de este nivel?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Escribe tu dirección.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Lo sentimos, no se puede abrir el archivo de ayuda.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>No se envió 1 puntuación; irá con el próximo envío.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>No se envió %n puntuación; irá con el próximo envío.</numerusform>
            <numerusform>No se enviaron %n puntuaciones; irán con el próximo envío.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>No se pudo guardar tu puntuación en el archivo de récords: %1. No figura en la tabla.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>No se pudo escribir el archivo de récords: %1. No se borró nada.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>No se pudo guardar tu partida: %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>No se pudo borrar la partida guardada anterior: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PRÓXIMAS</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Música de fondo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Tu resultado entra en los récords de este nivel.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Tu correo o dirección web:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Enviando puntuaciones</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Los nuevos récords se publican en línea.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Los ocho mejores</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Nivel</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Pausa (Espacio)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Siguiente jugada (Flecha derecha)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocidad normal</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Cuatro veces más rápido</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Hasta el final (Fin)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Dejar de ver (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Reproducir (Espacio)</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Esta instalación no tiene servidor de puntuaciones (ScoreServer en pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>No se puede iniciar el envío: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 no es el módulo de envío del juego</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>falta %1 en la instalación del juego</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>No se pudo leer el archivo de récords: %1. No se envió nada.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>No se pudo escribir el archivo de récords (%1). No se envió nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>Se envió %n puntuación, pero no se pudo escribir el archivo de récords (%1); sigue marcada como no enviada y se enviará de nuevo en el próximo envío.</numerusform>
            <numerusform>Se enviaron %n puntuaciones, pero no se pudo escribir el archivo de récords (%1); siguen marcadas como no enviadas y se enviarán de nuevo en el próximo envío.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>El servidor de puntuaciones «%1» indicado en pomavert.ini no es una dirección http o https válida.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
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
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>Se envió 1 puntuación, pero no se pudo escribir el archivo de récords (%1); sigue marcada como no enviada y se enviará de nuevo en el próximo envío.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>El servidor de puntuaciones está recibiendo demasiados envíos ahora mismo (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>El servidor de puntuaciones dejó de esperar el envío (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>El servidor de puntuaciones no pudo aceptar el envío ahora mismo (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>El servidor de puntuaciones redirigió el envío a otro sitio (%1), al que no se envían las puntuaciones.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>El servidor de puntuaciones no aceptó el envío (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Pide que esperes %1 antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>El servidor de puntuaciones no respondió en un plazo de %1 segundos.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>No se puede conectar con el servidor de puntuaciones: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Esta repetición no se puede ver: %1.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>No se pueden leer las imágenes del juego.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>No se pueden leer las imágenes de las bolas: %1</translation>
    </message>
    <message>
        <source>The replay %1 cannot be watched: %2.</source>
        <translation>La repetición %1 no se puede ver: %2.</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Guardar la repetición</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Repeticiones de Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Récords en línea</translation>
    </message>
    <message>
        <source>This record has no replay to watch: %1.</source>
        <translation>Este récord no tiene repetición: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved in %1.</source>
        <translation>No se pudo guardar la repetición: %1.</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Ver la repetición</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Guardar la repetición como…</translation>
    </message>
</context>
</TS>
