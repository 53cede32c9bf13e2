<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>שגיאת זמן ריצה בלתי צפויה &apos;%1&apos;:</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>לא ניתן להציג את תוכן %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>קומיקס</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>קומיקס - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>דקות נותרות (&amp;R):</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>דקות נותרות</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>הצגת הקומיקס כשנותרות (&amp;S):</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>הצגת הקומיקס כשנותרות</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>מרווח הקומיקס (&amp;C):</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>מרווח הקומיקס</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>ההפסקה הסתיימה!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>פותח את אפשרויות ההפסקה</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>הנפשה</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>הנפשה שחוזרת על עצמה במהלך ההפסקה</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>נותרה %n דקה</numerusform>
            <numerusform>נותרו %n דקות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 אינו מספר שלם</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 מחוץ לטווח ‎-2147483648 עד 2147483647</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 מחוץ לטווח ‎-32768 עד 32767</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>קריאה לא חוקית לשגרה או ארגומנט לא חוקי</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>גלישה</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>אין די זיכרון</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>אי-התאמה של סוגים</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>שגיאה פנימית</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>הקובץ לא נמצא</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>שגיאת גישה לנתיב/קובץ</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>הנתיב לא נמצא</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>תבנית קובץ לא חוקית</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>ערך מאפיין לא חוקי</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>הטופס כבר מוצג; לא ניתן להציגו כחלון מודאלי</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>תמונה לא חוקית</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>שגיאה המוגדרת על-ידי היישום או האובייקט</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR for languages written left to right, RTL for those written right to left</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>cannot write the settings file %1</source>
        <translation>לא ניתן לכתוב את קובץ ההגדרות %1</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>הצליל לא הושמע: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>הקובץ אינו קיים</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>אינו קובץ WAV</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>מרווח קוצב זמן של %1 אלפיות שנייה</translation>
    </message>
</context>
</TS>
