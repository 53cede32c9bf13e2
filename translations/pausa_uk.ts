<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>Незабаром перерва</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>Перерва почнеться через %n секунду.</numerusform>
            <numerusform>Перерва почнеться через %n секунди.</numerusform>
            <numerusform>Перерва почнеться через %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>Відкласти на %n хвилину</numerusform>
            <numerusform>Відкласти на %n хвилини</numerusform>
            <numerusform>Відкласти на %n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Пропустити цю перерву</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>Цю перерву більше не можна відкласти.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>файл недоступний для читання</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не вдається прочитати</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>не файл RIFF AVI</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>немає відеопотоку</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>немає кадрів</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>кадр розміром %1 × %2</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>кадри розміром %1 × %2 пікс. завеликі</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>пошкоджений формат потоку</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>пошкоджений заголовок растра</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>кадри розміром %1 × %2 пікс. не підтримуються</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>непідтримуване стиснення «%1» (бітів на піксель: %2)</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>стиснені кадри з порядком рядків згори донизу</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>відсутні маски бітових полів</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрізано</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>заголовок растра розміром %1 Б, якого не має жоден растр</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>бітів на піксель: %1, такого не має жоден растр (1, 4, 8, 16, 24 або 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>неможливий розмір %1 × %2 пікс.</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>стиснення %1 при %2 біт на піксель — несумісне поєднання</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>растр RLE з порядком рядків згори донизу, чого формат не допускає</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>користувацький менеджер systemd не виконав запит</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>розмір вікна: %1 твіп.</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>відповідь пошкоджена: у ній немає заголовка цього протоколу для повідомлення типу %1</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>відповідь не є списком результатів: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>команду не виконано</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>у цій системі немає сокетів Unix</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>сокет не може називатися %1</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>немає сокета: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>немає з&apos;єднання з %1: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>немає відповіді протягом %1 мс</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>не вдалося надіслати повідомлення: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>надіслано частково</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>композитор закрив сокет, не відповівши</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>не вдалося прочитати відповідь: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>Не зараз: екран заблоковано.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>Не зараз: увімкнено режим «Не турбувати» (сповіщення затримуються).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>Не зараз: увімкнено режим «Не турбувати» (банери сповіщень вимкнено).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>Не зараз: комп&apos;ютером ніхто не користувався %n хвилину — стільки триває перерва.</numerusform>
            <numerusform>Не зараз: комп&apos;ютером ніхто не користувався %n хвилини — стільки триває перерва.</numerusform>
            <numerusform>Не зараз: комп&apos;ютером ніхто не користувався %n хвилин — стільки триває перерва.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>Не зараз: активне вікно займає весь екран (%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>Не зараз: Pausa вже відкрито.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>заперечень немає</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>немає відповіді вчасно</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>не вдалося запитати</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3 мс)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>%1 мс після запуску: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>перерва може розпочатися.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>Не зараз: %1 не дає екрану згаснути (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>Не зараз: %1 не дає екрану згаснути.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>Не зараз: програма не дає екрану згаснути (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>Не зараз: програма не дає екрану згаснути.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>Не зараз: використовується мікрофон.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>Не зараз: використовується мікрофон (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>Не зараз: немає екрана, на якому можна показати перерву.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (назву не отримано вчасно)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>What a source said, then a remark of its own.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>idle inhibitors of other users passed over: %n</source>
        <extracomment>In the explanation of the logind inhibitors&apos; answer.</extracomment>
        <translation>
            <numerusform>пропущено блокувань простою інших користувачів: %n</numerusform>
            <numerusform>пропущено блокувань простою інших користувачів: %n</numerusform>
            <numerusform>пропущено блокувань простою інших користувачів: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>Не зараз: поза вашими годинами.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>Не зараз: протягом %n хвилини буде перерва.</numerusform>
            <numerusform>Не зараз: протягом %n хвилин буде перерва.</numerusform>
            <numerusform>Не зараз: протягом %n хвилин буде перерва.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>Не зараз: перерви призупинено.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>відповідь декодера зображень пошкоджена: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>це зовсім не відповідь</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>помилка неправильної довжини</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>номер помилки %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>опис помилки, що не є текстом</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>відповідь виду %1</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>заголовок зображення розміром %1 Б</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>зображення розміром %1 × %2 пікс.</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>пікселі у форматі %1</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>рядки по %1 Б на %2 пікс.</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>від&apos;ємний розмір</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>пікселі не передано</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>пікселі не в memfd</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>пікселі ще можуть змінитися (печатки %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%1 Б пікселів для %2 × %3</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>для %1 × %2 пікс. вказано розмір %3 × %4 сотих часток міліметра</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Неочікувана помилка виконання &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: помилка</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>не вдається отримати список файлів %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>стиль показу %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>sway не розмістив вікно: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>вікно не залишилося в точці %1, %2</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>Перерви</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>Перервам, які настають самі, потрібен користувацький менеджер systemd, якого в цьому сеансі немає. Перерва зараз працює як завжди.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>Перерва &amp;кожні</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>Хвилин між перервами</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>&amp;хв</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>&amp;Пауза на годину</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>Перерва &amp;зараз</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>Цей &amp;тиждень</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Зроблено</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Перервано</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>Пропущено, відпочинок</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>Пропущено, зайнятий</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>Діаграма перерв цього тижня</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>Перерви цього тижня, по рядку на день</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Закр&amp;ити</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Відновити</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Перерви вимкнено</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Пауза до %1</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>Зараз триває перерва</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>Останню перерву пропущено: ви були зайняті.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa запитає знову о %2.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>Наступна перерва о %1 (через %n хвилину)</numerusform>
            <numerusform>Наступна перерва о %1 (через %n хвилини)</numerusform>
            <numerusform>Наступна перерва о %1 (через %n хвилин)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>Перерва поки не запланована</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (відпочинок %2 хв)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>&amp;Ніколи не пропускати перерву через нього</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>З %2 кожну перерву пропущено, бо зайнято %1. Якщо %1 працює постійно, перерви можуть з’являтися поверх нього.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>Перерви з’являтимуться, поки працює %1.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> с</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>не оголошувати</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>&amp;Оголошувати перерву за</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>За скільки секунд оголошувати перерву</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> хв</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>В&amp;ідкладати на</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>На скільки хвилин відкладається перерва</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>ніколи</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>н&amp;е більше</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>разів поспіль</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>Скільки разів поспіль можна відкласти перерву</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Відкладені</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>Пропущені вами</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>Користувацький менеджер systemd не відповідає. Те, що показує вікно, може бути застарілим, а зміни чекають на нього.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>Запит до користувацького менеджера…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>Перерви лише з</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>до</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>Перерви лише до</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>у</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>&amp;Лише з</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>Ко&amp;роткі перерви кожні</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>Хвилини між короткими перервами</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>хв на</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>Секунди кожної короткої перерви</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>с</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>Короткі перерви</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Наступна коротка перерва о %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>Комікс</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>Комікс - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>&amp;Залишилось хвилин:</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>Залишилось хвилин</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>&amp;Показати комікс за:</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>Показати комікс за</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>&amp;Інтервал коміксу:</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>Інтервал коміксу</translation>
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
        <source>the dialog has no period to edit</source>
        <translation>у діалозі немає періоду для змінення</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>Перерви…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>Незабаром перерва</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>Перерву завершено!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>Відкриває параметри перерви</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анімація</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>Анімація, що повторюється під час перерви</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>Залишилась %n хвилина</numerusform>
            <numerusform>Залишилось %n хвилини</numerusform>
            <numerusform>Залишилось %n хвилин</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Залишилася %n секунда</numerusform>
            <numerusform>Залишилося %n секунди</numerusform>
            <numerusform>Залишилося %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Коротка перерва</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомір</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>Подивіться на щось удалині</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>&amp;Завершити зараз</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>не зображення HEIF</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>у файлі немає зображення</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>пошкоджений заголовок JPEG XL</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>зображення JPEG XL неочікуваного розміру</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрізано</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>не зображення JPEG XL або пошкоджене</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 не є цілим числом</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 виходить за межі від -2147483648 до 2147483647</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 виходить за межі від -32768 до 32767</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Неприпустимий виклик процедури або аргумент</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переповнення</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам&apos;яті</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Невідповідність типів</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Внутрішня помилка</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Помилка доступу до шляху або файлу</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Шлях не знайдено</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Неприпустимий формат файлу</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Неприпустиме значення властивості</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>Форма вже показана; неможливо показати її модально</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Неприпустиме зображення</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Помилка, визначена застосунком або об&apos;єктом</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(декодеру заборонено системний виклик %1)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>відкрите з&apos;єднання (дескриптор %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: декодер зображень виявив %2 і не декодував його</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>простору імен користувача без мережі</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock (без запису, читання лише системних файлів)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>фільтра системних викликів</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>Зображення декодуються без %1: ця система їх не надає; решта обмежень діє.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>Зображення декодуються з Landlock версії, нижчої за 6, який не заважає декодеру надсилати сигнали іншим процесам і звертатися до абстрактних сокетів; замість нього і те, і інше забороняє фільтр системних викликів.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>сигнал %1, %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>разом із нею передано більше одного дескриптора</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>вона задовга</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>декодування тривало довше за %1 с</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>відповідь декодера зображень пошкоджена: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>не вдалося запустити декодер зображень: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>декодер зображень примусово завершено (%1), можливо, через нестачу пам&apos;яті</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>декодер зображень аварійно завершився (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>декодер зображень завершився з кодом %1, не давши відповіді</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>зображення не декодовано</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>%n запущений потік</numerusform>
            <numerusform>%n запущені потоки</numerusform>
            <numerusform>%n запущених потоків</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(понад %1 Б; решту пропущено)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>файл більший за %1 МБ</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 — не звичайний файл</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 пікс. — більше за межу в %3 Мпікс.</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 пікс. — більше за межу в %3 пікс. на сторону</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>не зображення того виду, що тут показується</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>метафайл завеликий</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>метафайл розміром %1 × %2 пікс.</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>метафайл без розміщуваного заголовка, у якому не вказано розмір для показу</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>не метафайл</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>Перерва: вікно відлічує хвилини, з анімацією, а в останні хвилини — з показом ваших зображень.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>Перерва за таймером: спершу оголошується, а її вікна залишають клавіатуру тому, хто друкує.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>Вікно перерв: перерви, які настають самі, і тиждень.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>Під час входу: увімкнені перерви починаються знову.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>Лише один з його параметрів за раз.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>Коротка перерва для очей за своїм таймером: її вікно залишає клавіатуру тому, хто друкує.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR for languages written left to right, RTL for those written right to left</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>cannot write the settings file %1</source>
        <translation>не вдається записати файл параметрів %1</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>звуковий сигнал не відтворено: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>не файл WAV</translation>
    </message>
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>звукова команда «%1»</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>інтервал таймера %1 мс</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>запис растра закороткий для свого растра</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>вбудований растр із заголовком розміром %1 Б</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>вбудований растр розміром %1 × %2 пікс.</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>вбудований растр, що заявляє кількість кольорів: %1</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>обрізаний вбудований растр</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>записи виходять за кінець файлу</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>запис розміром %1</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>немає розміщуваного заголовка метафайла</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>нуль одиниць на дюйм</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>порожня обмежувальна рамка</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>пошкоджений заголовок метафайла</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>не вдалося запустити бібліотеку метафайлів</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>не вдається відкрити метафайл</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>метафайл пошкоджено</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>метафайл малює забагато</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>не вдалося намалювати метафайл</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостатньо пам&apos;яті</translation>
    </message>
</context>
</TS>
