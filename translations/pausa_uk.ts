<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Неочікувана помилка виконання &apos;%1&apos;:</translation>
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
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>інтервал таймера %1 мс</translation>
    </message>
</context>
</TS>
