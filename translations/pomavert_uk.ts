<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Buttons</name>
    <message>
        <source>New Game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Згорнути</translation>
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
        <translation>Використання: pomavert [--folder DIR] [--replay FILE | FILE]
Pomavert — головоломка «п&apos;ять у ряд» на полі 9 × 9.

  --folder DIR   запустити гру, встановлену в теці DIR (її Image/, Sounds/ і data/)
  --replay FILE  переглянути запис гри з FILE (файл .pomavert-replay);
                 FILE, вказаний без ключа, відкривається так само
  -h, --help     показати цю довідку й вийти
  --version      показати версію й вийти
</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomavert Help</source>
        <translation>Довідка Pomavert</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Game over!</source>
        <translation>Гру закінчено!</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Введіть ваше ім&apos;я.</translation>
    </message>
    <message>
        <source>Are you sure to clear the high score records of this level?</source>
        <translation>Ви впевнені, що хочете очистити рекорди цього рівня?</translation>
    </message>
    <message>
        <source>Please enter your address.</source>
        <translation>Введіть вашу адресу.</translation>
    </message>
    <message>
        <source>Sorry,can&apos;t open the help file.</source>
        <translation>Вибачте, не вдалося відкрити файл довідки.</translation>
    </message>
    <message>
        <source>1 score was not sent; it will go with the next upload.</source>
        <translation>1 результат не надіслано; його буде надіслано наступного разу.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were not sent; they will go with the next upload.</source>
        <translation>
            <numerusform>%n результат не надіслано; його буде надіслано наступного разу.</numerusform>
            <numerusform>%n результати не надіслано; їх буде надіслано наступного разу.</numerusform>
            <numerusform>%n результатів не надіслано; їх буде надіслано наступного разу.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score could not be written to the high score file %1. It is not in the table.</source>
        <translation>Не вдалося записати ваш результат у файл рекордів %1. До таблиці рекордів він не потрапив.</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was cleared.</source>
        <translation>Файл рекордів %1. Таблицю не очищено.</translation>
    </message>
    <message>
        <source>Your game could not be saved in %1.</source>
        <translation>Не вдалося зберегти гру в %1.</translation>
    </message>
    <message>
        <source>The old saved game could not be removed: %1.</source>
        <translation>Не вдалося видалити стару збережену гру: %1.</translation>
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
        <translation>НАСТУПНІ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Фонова музика</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Звукові ефекти</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Support mail</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Новий рекорд!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Введіть ваше ім&apos;я:</translation>
    </message>
    <message>
        <source>Your result goes into the high score table of this level.</source>
        <translation>Ваш результат потрапить до таблиці рекордів цього рівня.</translation>
    </message>
    <message>
        <source>Your e-mail or web address:</source>
        <translation>Ваш e-mail або адреса сайту:</translation>
    </message>
    <message>
        <source>Sending scores</source>
        <translation>Надсилання результатів</translation>
    </message>
    <message>
        <source>New high scores go to the online list.</source>
        <translation>Нові рекорди потраплять до онлайн-таблиці.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Best of eight</source>
        <translation>Вісім найкращих</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>beside the level buttons</comment>
        <translation>Рівень</translation>
    </message>
</context>
<context>
    <name>ReplayStrip</name>
    <message>
        <source>Pause (Space)</source>
        <translation>Пауза (Пробіл)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Наступний хід (→)</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Звичайна швидкість</translation>
    </message>
    <message>
        <source>Four times as fast</source>
        <translation>Учетверо швидше</translation>
    </message>
    <message>
        <source>To the end (End)</source>
        <translation>До кінця (End)</translation>
    </message>
    <message>
        <source>Stop watching (Escape)</source>
        <translation>Завершити перегляд (Esc)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <translation>Відтворити (Пробіл)</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <source>No score server is set for this installation (ScoreServer in pomavert.ini).</source>
        <translation>Для цієї встановленої гри не задано сервер рекордів (ScoreServer у pomavert.ini).</translation>
    </message>
    <message>
        <source>The upload cannot start: %1.</source>
        <translation>Не вдається почати надсилання: %1.</translation>
    </message>
    <message>
        <source>%1 is not the game&apos;s upload module.</source>
        <translation>%1 не є модулем надсилання результатів цієї гри</translation>
    </message>
    <message>
        <source>%1 is missing from the game&apos;s installation.</source>
        <translation>у встановленій грі немає %1</translation>
    </message>
    <message>
        <source>The high score file %1. Nothing was sent.</source>
        <translation>Файл рекордів %1. Нічого не надіслано.</translation>
    </message>
    <message>
        <source>The high score file could not be written (%1). Nothing was sent.</source>
        <translation>Не вдалося записати файл рекордів (%1). Нічого не надіслано.</translation>
    </message>
    <message numerus="yes">
        <source>%n scores were sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>
            <numerusform>%n результат надіслано, але файл рекордів не вдалося записати (%1), тому він і далі позначений як ненадісланий і буде надісланий знову наступного разу.</numerusform>
            <numerusform>%n результати надіслано, але файл рекордів не вдалося записати (%1), тому вони й далі позначені як ненадіслані й будуть надіслані знову наступного разу.</numerusform>
            <numerusform>%n результатів надіслано, але файл рекордів не вдалося записати (%1), тому вони й далі позначені як ненадіслані й будуть надіслані знову наступного разу.</numerusform>
        </translation>
    </message>
    <message>
        <source>The score server &quot;%1&quot; set in pomavert.ini is not a valid http or https address.</source>
        <translation>Сервер рекордів «%1», заданий у pomavert.ini, не є правильною адресою http або https.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунду</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 хвилину</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n хвилину</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 годину</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n годину</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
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
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message>
        <source>1 score was sent, but the high score file could not be written (%1), so they are still marked unsent and will be sent again with the next upload.</source>
        <translation>1 результат надіслано, але файл рекордів не вдалося записати (%1), тому він і далі позначений як ненадісланий і буде надісланий знову наступного разу.</translation>
    </message>
    <message>
        <source>The score server is taking too many uploads just now (%1).</source>
        <translation>Сервер рекордів зараз перевантажений надсиланнями (%1).</translation>
    </message>
    <message>
        <source>The score server gave up waiting for the upload (%1).</source>
        <translation>Сервер рекордів не дочекався надсилання (%1).</translation>
    </message>
    <message>
        <source>The score server could not take the upload just now (%1).</source>
        <translation>Сервер рекордів зараз не може прийняти надсилання (%1).</translation>
    </message>
    <message>
        <source>The score server sent the upload on to another place (%1), which is not given the scores.</source>
        <translation>Сервер рекордів переспрямував надсилання в інше місце, куди результати не передаються (%1).</translation>
    </message>
    <message>
        <source>The score server did not take the upload (%1).</source>
        <translation>Сервер рекордів не прийняв надсилання (%1).</translation>
    </message>
    <message>
        <source>It asks to wait %1 before trying again.</source>
        <translation>Сервер просить зачекати %1, перш ніж спробувати знову.</translation>
    </message>
    <message>
        <source>The score server did not answer within %1 seconds.</source>
        <translation>Сервер рекордів не відповів за %1 с.</translation>
    </message>
    <message>
        <source>The score server could not be reached: %1</source>
        <translation>Не вдається зв&apos;язатися із сервером рекордів: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This replay cannot be watched: %1.</source>
        <translation>Не вдається відтворити цей запис гри: %1.</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>The game&apos;s pictures cannot be read.</source>
        <translation>Не вдається прочитати зображення гри.</translation>
    </message>
    <message>
        <source>Can&apos;t read the ball pictures %1</source>
        <translation>Не вдається прочитати зображення кульок: %1</translation>
    </message>
    <message>
        <source>The replay %1 cannot be watched: %2.</source>
        <translation>Не вдається відтворити запис гри %1: %2.</translation>
    </message>
</context>
<context>
    <name>frmTopList</name>
    <message>
        <source>Save the replay</source>
        <translation>Зберегти запис гри</translation>
    </message>
    <message>
        <source>Pomavert replays (*.pomavert-replay)</source>
        <translation>Записи ігор Pomavert (*.pomavert-replay)</translation>
    </message>
    <message>
        <source>High Score Online</source>
        <translation>Рекорди онлайн</translation>
    </message>
    <message>
        <source>This record has no replay to watch: %1.</source>
        <translation>Для цього рекорду немає запису гри: %1.</translation>
    </message>
    <message>
        <source>The replay could not be saved in %1.</source>
        <translation>Не вдалося зберегти запис гри в %1.</translation>
    </message>
    <message>
        <source>Watch the replay</source>
        <translation>Дивитися запис гри</translation>
    </message>
    <message>
        <source>Save the replay as...</source>
        <translation>Зберегти запис гри як…</translation>
    </message>
</context>
</TS>
