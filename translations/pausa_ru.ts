<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>Скоро перерыв</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>Перерыв начнётся через %n секунду.</numerusform>
            <numerusform>Перерыв начнётся через %n секунды.</numerusform>
            <numerusform>Перерыв начнётся через %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>Отложить на %n минуту</numerusform>
            <numerusform>Отложить на %n минуты</numerusform>
            <numerusform>Отложить на %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Пропустить этот перерыв</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>Этот перерыв больше нельзя отложить.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>файл недоступен для чтения</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не удаётся прочитать</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>не файл RIFF AVI</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>нет видеопотока</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>нет кадров</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>кадр размером %1 × %2</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>кадры размером %1 × %2 пикс. слишком велики</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>повреждён формат потока</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>повреждён заголовок растра</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>кадры размером %1 × %2 пикс. не поддерживаются</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>неподдерживаемое сжатие «%1» (бит на пиксель: %2)</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>сжатые кадры с порядком строк сверху вниз</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>отсутствуют маски битовых полей</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрезан</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>заголовок растра размером %1 Б, какого не бывает ни у одного растра</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>бит на пиксель: %1, такого не бывает ни у одного растра (1, 4, 8, 16, 24 или 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>невозможный размер %1 × %2 пикс.</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>сжатие %1 при %2 бит на пиксель — несовместимое сочетание</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>растр RLE с порядком строк сверху вниз, что формат не допускает</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>пользовательский менеджер systemd не выполнил запрос</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>размер окна: %1 твип.</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>ответ повреждён: в нём нет заголовка этого протокола для сообщения типа %1</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>ответ не является списком результатов: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>команда не выполнена</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>в этой системе нет сокетов Unix</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>сокет не может называться %1</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>нет сокета: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>нет соединения с %1: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>нет ответа в течение %1 мс</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>не удалось отправить сообщение: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>отправлено частично</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>композитор закрыл сокет, не ответив</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>не удалось прочитать ответ: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>Не сейчас: экран заблокирован.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>Не сейчас: включён режим «Не беспокоить» (уведомления задерживаются).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>Не сейчас: включён режим «Не беспокоить» (баннеры уведомлений отключены).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>Не сейчас: компьютером никто не пользовался %n минуту — столько длится перерыв.</numerusform>
            <numerusform>Не сейчас: компьютером никто не пользовался %n минуты — столько длится перерыв.</numerusform>
            <numerusform>Не сейчас: компьютером никто не пользовался %n минут — столько длится перерыв.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>Не сейчас: активное окно занимает весь экран (%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>Не сейчас: Pausa уже открыта.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>нет возражений</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>нет ответа вовремя</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>не удалось опросить</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3 мс)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>%1 мс после запуска: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>перерыв может начаться.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>Не сейчас: %1 не даёт экрану погаснуть (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>Не сейчас: %1 не даёт экрану погаснуть.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>Не сейчас: программа не даёт экрану погаснуть (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>Не сейчас: программа не даёт экрану погаснуть.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>Не сейчас: используется микрофон.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>Не сейчас: используется микрофон (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>Не сейчас: нет экрана, на котором можно показать перерыв.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (имя не получено вовремя)</translation>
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
            <numerusform>пропущено блокировок простоя других пользователей: %n</numerusform>
            <numerusform>пропущено блокировок простоя других пользователей: %n</numerusform>
            <numerusform>пропущено блокировок простоя других пользователей: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>Не сейчас: вне ваших часов.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>Не сейчас: в течение %n минуты будет перерыв.</numerusform>
            <numerusform>Не сейчас: в течение %n минут будет перерыв.</numerusform>
            <numerusform>Не сейчас: в течение %n минут будет перерыв.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>Не сейчас: перерывы приостановлены.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>ответ декодера изображений повреждён: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>это вовсе не ответ</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>ошибка неверной длины</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>номер ошибки %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>описание ошибки, не являющееся текстом</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>ответ вида %1</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>заголовок изображения размером %1 Б</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>изображение размером %1 × %2 пикс.</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>пиксели в формате %1</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>строки по %1 Б на %2 пикс.</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>отрицательный размер</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>пиксели не переданы</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>пиксели находятся не в memfd</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>пиксели ещё могут измениться (печати %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%1 Б пикселей для %2 × %3</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>для %1 × %2 пикс. указан размер %3 × %4 сотых долей миллиметра</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Непредвиденная ошибка выполнения &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: ошибка</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>не удаётся получить список файлов %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>стиль показа %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>sway не разместил окно: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>окно не осталось в точке %1, %2</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>Перерывы</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>Перерывам, которые наступают сами, нужен пользовательский менеджер systemd, которого в этом сеансе нет. Перерыв сейчас работает как всегда.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>Перерыв &amp;каждые</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>Минут между перерывами</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>&amp;мин</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>&amp;Пауза на час</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>Перерыв &amp;сейчас</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>Эта &amp;неделя</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Сделано</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>Пропущено, отдых</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>Пропущено, занят</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>Диаграмма перерывов этой недели</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>Перерывы этой недели, по строке на день</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Закры&amp;ть</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>Во&amp;зобновить</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Перерывы выключены</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Пауза до %1</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>Сейчас идёт перерыв</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>Последний перерыв пропущен: вы были заняты.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa спросит снова в %2.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>Следующий перерыв в %1 (через %n минуту)</numerusform>
            <numerusform>Следующий перерыв в %1 (через %n минуты)</numerusform>
            <numerusform>Следующий перерыв в %1 (через %n минут)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>Перерыв пока не запланирован</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (отдых %2 мин)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>&amp;Больше не пропускать перерывы из-за него</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>С %2 каждый перерыв пропускался, потому что занят %1. Если %1 работает постоянно, перерывы могут приходить поверх него.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>Перерывы будут приходить, пока работает %1.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> с</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>не объявлять</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>&amp;Объявлять о перерыве за</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>За сколько секунд объявлять перерыв</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> мин</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>Отк&amp;ладывать на</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>На сколько минут откладывается перерыв</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>никогда</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>н&amp;е более</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>раз подряд</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>Сколько раз подряд можно отложить перерыв</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Отложены</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>Пропущены вами</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>Пользовательский менеджер systemd не отвечает. То, что показывает окно, может быть устаревшим, а изменения ждут его.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>Запрос к пользовательскому менеджеру…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>Перерывы только с</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>до</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>Перерывы только до</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>по</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>Тол&amp;ько с</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>Ко&amp;роткие перерывы каждые</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>Минуты между короткими перерывами</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>мин на</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>Секунды каждого короткого перерыва</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>с</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>Короткие перерывы</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Следующий короткий перерыв в %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>Комикс</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>Комикс - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>&amp;Осталось минут:</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>Осталось минут</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>&amp;Показать комикс за:</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>Показать комикс за</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>&amp;Интервал комикса:</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>Интервал комикса</translation>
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
        <source>the dialog has no period to edit</source>
        <translation>в диалоге нет периода для изменения</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>Перерывы…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>Скоро перерыв</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>Перерыв окончен!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>Открывает параметры перерыва</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>Анимация, повторяющаяся во время перерыва</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>Осталась %n минута</numerusform>
            <numerusform>Осталось %n минуты</numerusform>
            <numerusform>Осталось %n минут</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Осталась %n секунда</numerusform>
            <numerusform>Осталось %n секунды</numerusform>
            <numerusform>Осталось %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Короткий перерыв</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомер</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>Посмотрите на что-нибудь вдали</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>&amp;Закончить сейчас</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>не изображение HEIF</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>в файле нет изображения</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>повреждённый заголовок JPEG XL</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>изображение JPEG XL неожиданного размера</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрезан</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>не изображение JPEG XL или повреждённое</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 не является целым числом</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 выходит за пределы от -2147483648 до 2147483647</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 выходит за пределы от -32768 до 32767</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Недопустимый вызов процедуры или аргумент</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типов</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Внутренняя ошибка</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Ошибка доступа к пути или файлу</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Путь не найден</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Недопустимый формат файла</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Недопустимое значение свойства</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>Форма уже отображается; невозможно показать её модально</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Недопустимое изображение</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Ошибка, определённая приложением или объектом</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(декодеру запрещён системный вызов %1)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>открытое соединение (дескриптор %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: декодер изображений обнаружил %2 и не стал его декодировать</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>пространства имён пользователя без сети</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock (без записи, чтение только системных файлов)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>фильтра системных вызовов</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>Изображения декодируются без %1: эта система их не предоставляет; остальные ограничения действуют.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>Изображения декодируются с Landlock версии ниже 6, который не мешает декодеру посылать сигналы другим процессам и обращаться к абстрактным сокетам; вместо него и то и другое запрещает фильтр системных вызовов.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>сигнал %1, %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>вместе с ним передано больше одного дескриптора</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>он слишком длинный</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>декодирование заняло больше %1 с</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>ответ декодера изображений повреждён: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>не удалось запустить декодер изображений: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>декодер изображений был принудительно завершён (%1), возможно, из-за нехватки памяти</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>декодер изображений аварийно завершился (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>декодер изображений завершился с кодом %1, не дав ответа</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>изображение не декодировано</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>%n работающий поток</numerusform>
            <numerusform>%n работающих потока</numerusform>
            <numerusform>%n работающих потоков</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(более %1 Б; остальное опущено)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>файл больше %1 МБ</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 — не обычный файл</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 пикс. — больше предела в %3 Мпикс.</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 пикс. — больше предела в %3 пикс. на сторону</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>не изображение того вида, что здесь показывается</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>метафайл слишком велик</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>метафайл размером %1 × %2 пикс.</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>метафайл без размещаемого заголовка, в котором не указан размер для показа</translation>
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
        <translation>Перерыв: окно отсчитывает минуты, с анимацией, а в последние минуты — с показом ваших картинок.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>Перерыв по таймеру: сначала объявляется, а его окна оставляют клавиатуру тому, кто печатает.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>Окно перерывов: перерывы, которые наступают сами, и неделя.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>При входе в систему: включённые перерывы начинаются снова.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>Только один из его параметров за раз.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>Короткий перерыв для глаз по своему таймеру: его окно оставляет клавиатуру тому, кто печатает.</translation>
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
        <translation>не удаётся записать файл настроек %1</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>звуковой сигнал не воспроизведён: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>не файл WAV</translation>
    </message>
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>звуковая команда «%1»</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>интервал таймера %1 мс</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>запись растра слишком коротка для своего растра</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>встроенный растр с заголовком размером %1 Б</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>встроенный растр размером %1 × %2 пикс.</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>встроенный растр, заявляющий число цветов: %1</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>обрезанный встроенный растр</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>записи выходят за конец файла</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>запись размером %1</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>нет размещаемого заголовка метафайла</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>ноль единиц на дюйм</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>пустая ограничивающая рамка</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>повреждённый заголовок метафайла</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>не удалось запустить библиотеку метафайлов</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>не удаётся открыть метафайл</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>метафайл повреждён</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>метафайл рисует слишком много</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>не удалось нарисовать метафайл</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
</context>
</TS>
