<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Свернуть</translation>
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
        <translation>Использование: pomavert [--folder DIR] [--replay FILE | FILE]
Pomavert — головоломка «пять в ряд» на поле 9 × 9.

  --folder DIR   запустить игру, установленную в папке DIR (её Image/, Sounds/ и data/)
  --replay FILE  посмотреть запись игры из FILE (файл .pomavert-replay);
                 FILE, указанный без ключа, открывается так же
  -h, --help     показать эту справку и выйти
  --version      показать версию и выйти
</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Справка Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Игра окончена!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Введите ваше имя.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Вы уверены, что хотите очистить рекорды этого уровня?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Введите ваш адрес.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Извините, не удалось открыть файл справки.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 результат не отправлен; он будет отправлен в следующий раз.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n результат не отправлен; он будет отправлен в следующий раз.</numerusform>
            <numerusform>%n результата не отправлены; они будут отправлены в следующий раз.</numerusform>
            <numerusform>%n результатов не отправлены; они будут отправлены в следующий раз.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Не удалось записать ваш результат в файл рекордов %1. В таблицу рекордов он не попал.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Файл рекордов %1. Таблица не очищена.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Не удалось сохранить игру в %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>Не удалось удалить старую сохранённую игру: %1.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>SCORE</source>
        <translation>ОЧКИ</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>СЛЕДУЮЩИЕ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Фоновая музыка</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Введите ваше имя:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Ваш результат попадёт в таблицу рекордов этого уровня.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Ваш e-mail или адрес сайта:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Отправка результатов</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Новые рекорды попадут в онлайн-таблицу.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Восемь лучших</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Уровень</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Пауза (Пробел)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Следующий ход (→)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Обычная скорость</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>В четыре раза быстрее</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>К концу (End)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Закончить просмотр (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Воспроизвести (Пробел)</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Для этой установки не задан сервер рекордов (ScoreServer в pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>Не удаётся начать отправку: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 не является модулем отправки результатов этой игры</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>в установленной игре нет %1</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Файл рекордов %1. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Не удалось записать файл рекордов (%1). Ничего не отправлено.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n результат отправлен, но файл рекордов не удалось записать (%1), поэтому он по-прежнему отмечен как неотправленный и будет отправлен повторно в следующий раз.</numerusform>
            <numerusform>%n результата отправлены, но файл рекордов не удалось записать (%1), поэтому они по-прежнему отмечены как неотправленные и будут отправлены повторно в следующий раз.</numerusform>
            <numerusform>%n результатов отправлены, но файл рекордов не удалось записать (%1), поэтому они по-прежнему отмечены как неотправленные и будут отправлены повторно в следующий раз.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Сервер рекордов «%1», заданный в pomavert.ini, не является правильным адресом http или https.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунду</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минуту</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1 результат отправлен, но файл рекордов не удалось записать (%1), поэтому он по-прежнему отмечен как неотправленный и будет отправлен повторно в следующий раз.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Сервер рекордов сейчас перегружен отправками (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Сервер рекордов не дождался отправки (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Сервер рекордов сейчас не может принять отправку (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Сервер рекордов перенаправил отправку в другое место, куда результаты не передаются (%1).</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Сервер рекордов не принял отправку (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Сервер просит подождать %1, прежде чем повторить попытку.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Сервер рекордов не ответил за %1 с.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Не удаётся связаться с сервером рекордов: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Не удаётся воспроизвести эту запись игры: %1.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Не удаётся прочитать изображения игры.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Не удаётся прочитать изображения шаров: %1</translation>
    </message>
    <message>
        <source>The replay %1 cannot be watched: %2.</source>
        <translation>Не удаётся воспроизвести запись игры %1: %2.</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Сохранить запись игры</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Записи игр Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Рекорды онлайн</translation>
    </message>
    <message>
        <source>This record has no replay to watch: %1.</source>
        <translation>У этого рекорда нет записи игры для просмотра: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved in %1.</source>
        <translation>Не удалось сохранить запись игры в %1.</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Смотреть запись игры</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Сохранить запись игры как…</translation>
    </message>
</context>
</TS>
