<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
Jogue Pomavert, um jogo de raciocínio em que você forma linhas de cinco bolas em um tabuleiro 9 × 9.

  --folder DIR   joga usando a instalação da pasta DIR (suas pastas Image/, Sounds/ e data/)
  --replay FILE  assiste ao jogo gravado em FILE (um arquivo .pomavert-replay);
                 um FILE indicado sem opção é assistido da mesma forma
  -h, --help     mostra esta ajuda e sai
  --version      mostra a versão e sai
</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Ajuda do Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Digite seu nome.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Tem certeza de que quer limpar os recordes deste nível?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Digite seu endereço.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Desculpe, não foi possível abrir o arquivo de ajuda.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 pontuação não foi enviada; ela irá no próximo envio.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n pontuação não foi enviada; ela irá no próximo envio.</numerusform>
            <numerusform>%n pontuações não foram enviadas; elas irão no próximo envio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Não foi possível gravar sua pontuação no arquivo de recordes: %1. Ela não está na tabela.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Não foi possível gravar o arquivo de recordes: %1. Nada foi limpo.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Não foi possível salvar seu jogo: %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>Não foi possível remover o jogo salvo antigo: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>PONTOS</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PRÓXIMAS</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Música de fundo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Digite seu nome:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Seu resultado entra nos recordes deste nível.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Seu e-mail ou endereço web:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Enviando pontuações</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Os novos recordes são publicados online.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Os oito melhores</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Nível</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Pausar (Espaço)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Próxima jogada (Seta para a direita)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocidade normal</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Quatro vezes mais rápido</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>Até o fim (End)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Parar de assistir (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Reproduzir (Espaço)</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Nenhum servidor de pontuações definido nesta instalação (ScoreServer em pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>Não é possível iniciar o envio: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 não é o módulo de envio do jogo</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>%1 está faltando na instalação do jogo</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Não foi possível ler o arquivo de recordes: %1. Nada foi enviado.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Não foi possível gravar o arquivo de recordes (%1). Nada foi enviado.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n pontuação foi enviada, mas não foi possível gravar o arquivo de recordes (%1); ela continua marcada como não enviada e será enviada de novo no próximo envio.</numerusform>
            <numerusform>%n pontuações foram enviadas, mas não foi possível gravar o arquivo de recordes (%1); elas continuam marcadas como não enviadas e serão enviadas de novo no próximo envio.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>O servidor de pontuações “%1” definido em pomavert.ini não é um endereço http ou https válido.</translation>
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
        <translation>1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1 pontuação foi enviada, mas não foi possível gravar o arquivo de recordes (%1); ela continua marcada como não enviada e será enviada de novo no próximo envio.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>O servidor de pontuações está recebendo envios demais agora (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>O servidor de pontuações desistiu de esperar pelo envio (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>O servidor de pontuações não pôde aceitar o envio agora (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>O servidor de pontuações redirecionou o envio para outro lugar (%1), que não recebe as pontuações.</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>O servidor de pontuações não aceitou o envio (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Ele pede que você espere %1 antes de tentar de novo.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>O servidor de pontuações não respondeu dentro de %1 segundos.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Não foi possível conectar ao servidor de pontuações: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Não é possível assistir a este replay: %1.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Não foi possível ler as imagens do jogo.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Não foi possível ler as imagens das bolas: %1</translation>
    </message>
    <message>
        <source>The replay %1 cannot be watched: %2.</source>
        <translation>Não é possível assistir ao replay %1: %2.</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Salvar o replay</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Replays do Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Recordes online</translation>
    </message>
    <message>
        <source>This record has no replay to watch: %1.</source>
        <translation>Este recorde não tem replay: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved in %1.</source>
        <translation>Não foi possível salvar o replay: %1.</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Assistir ao replay</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Salvar o replay como…</translation>
    </message>
</context>
</TS>
