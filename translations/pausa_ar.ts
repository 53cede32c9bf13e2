<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>خطأ غير متوقع في وقت التشغيل &apos;%1&apos;:</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>تعذّر سرد محتويات %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>القصص المصورة</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>القصص المصورة - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>الدقائق المتبقية (&amp;R):</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>الدقائق المتبقية</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>عرض القصص المصورة عند (&amp;S):</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>عرض القصص المصورة عند</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>الفاصل بين الصور (&amp;C):</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>الفاصل بين الصور</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>انتهت الاستراحة!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>يفتح خيارات فترة الاستراحة</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>رسوم متحركة</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>رسوم متحركة تتكرر طوال فترة الاستراحة</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>تبقى %n دقيقة</numerusform>
            <numerusform>تبقى %n دقيقة</numerusform>
            <numerusform>تبقى %n دقيقتان</numerusform>
            <numerusform>تبقى %n دقائق</numerusform>
            <numerusform>تبقى %n دقيقة</numerusform>
            <numerusform>تبقى %n دقيقة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 ليس عددًا صحيحًا</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 خارج النطاق من -2147483648 إلى 2147483647</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 خارج النطاق من -32768 إلى 32767</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>استدعاء إجراء أو وسيطة غير صالحة</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>تجاوز السعة</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>عدم تطابق النوع</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>خطأ داخلي</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>لم يتم العثور على الملف</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>خطأ في الوصول إلى المسار/الملف</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>لم يتم العثور على المسار</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>تنسيق ملف غير صالح</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>قيمة خاصية غير صالحة</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>النموذج معروض بالفعل؛ لا يمكن عرضه بشكل مشروط</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>صورة غير صالحة</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>خطأ معرّف من قبل التطبيق أو الكائن</translation>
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
        <translation>تعذّرت كتابة ملف الإعدادات %1</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>لم يُشغَّل التنبيه الصوتي: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>لا يوجد ملف بهذا الاسم</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>ليس ملف WAV</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>فاصل مؤقت قدره %1 ملّي ثانية</translation>
    </message>
</context>
</TS>
