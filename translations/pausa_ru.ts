<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Непредвиденная ошибка выполнения &apos;%1&apos;:</translation>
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
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>интервал таймера %1 мс</translation>
    </message>
</context>
</TS>
