<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>استراحة قريبًا</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>تبدأ استراحتك بعد %n ثانية.</numerusform>
            <numerusform>تبدأ استراحتك بعد %n ثانية.</numerusform>
            <numerusform>تبدأ استراحتك بعد %n ثانيتين.</numerusform>
            <numerusform>تبدأ استراحتك بعد %n ثوانٍ.</numerusform>
            <numerusform>تبدأ استراحتك بعد %n ثانية.</numerusform>
            <numerusform>تبدأ استراحتك بعد %n ثانية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>تأجيل %n دقيقة</numerusform>
            <numerusform>تأجيل %n دقيقة</numerusform>
            <numerusform>تأجيل %n دقيقتين</numerusform>
            <numerusform>تأجيل %n دقائق</numerusform>
            <numerusform>تأجيل %n دقيقة</numerusform>
            <numerusform>تأجيل %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>تخطي هذه الاستراحة</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>لا يمكن تأجيل هذه الاستراحة أكثر.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>لا يوجد ملف بهذا الاسم</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>ليس ملفًا قابلًا للقراءة</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>تتعذّر قراءته</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>ليس ملف RIFF AVI</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>لا يوجد مسار فيديو</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>لا توجد إطارات</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>إطار بحجم %1 × %2</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>الإطارات بحجم %1 × %2 بكسل كبيرة جدًا</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>تنسيق مسار تالف</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>ترويسة صورة نقطية تالفة</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>الإطارات بحجم %1 × %2 بكسل غير مدعومة</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>الضغط &apos;%1&apos; غير مدعوم بعمق %2 بت لكل بكسل</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>إطارات مضغوطة مرتّبة من الأعلى إلى الأسفل</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>أقنعة حقول البتات مفقودة</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>الملف مقطوع قبل نهايته</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>ترويسة صورة نقطية بحجم %1 بايت، وهو حجم لا تملكه أي صورة نقطية</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>%1 بت لكل بكسل، وهو ما لا تملكه أي صورة نقطية (1 أو 4 أو 8 أو 16 أو 24 أو 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>حجم مستحيل قدره %1 × %2 بكسل</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>الضغط %1 مع %2 بت لكل بكسل، وهما لا يجتمعان</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>صورة نقطية بترميز طول التشغيل مرتّبة من الأعلى إلى الأسفل، وهو ما لا يسمح به التنسيق</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>لم ينفّذ مدير مستخدم systemd ما طُلب منه</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>حجم نافذة قدره %1 twip</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>الإجابة تالفة: ليس لها ترويسة هذا البروتوكول لرسالة من النوع %1</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>الإجابة ليست قائمة نتائج: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>فشل الأمر</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>لا توجد مقابس يونكس في هذا النظام</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>لا يمكن أن يحمل أي مقبس الاسم %1</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>لا يوجد مقبس: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>لا اتصال بـ %1: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>لا إجابة خلال %1 ملي ث</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>تعذّر إرسال الرسالة: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>أُرسلت جزئيًا</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>أغلق المُركِّب المقبس دون إجابة</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>تعذّرت قراءة الإجابة: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>ليس الآن: الشاشة مقفلة.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>ليس الآن: وضع عدم الإزعاج مفعّل (الإشعارات محجوبة).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>ليس الآن: وضع عدم الإزعاج مفعّل (لافتات الإشعارات متوقفة).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>ليس الآن: لم يستخدم أحد الحاسوب منذ %n دقيقة، وهي مدة استراحة.</numerusform>
            <numerusform>ليس الآن: لم يستخدم أحد الحاسوب منذ دقيقة واحدة (%n)، وهي مدة استراحة.</numerusform>
            <numerusform>ليس الآن: لم يستخدم أحد الحاسوب منذ دقيقتين (%n)، وهي مدة استراحة.</numerusform>
            <numerusform>ليس الآن: لم يستخدم أحد الحاسوب منذ %n دقائق، وهي مدة استراحة.</numerusform>
            <numerusform>ليس الآن: لم يستخدم أحد الحاسوب منذ %n دقيقة، وهي مدة استراحة.</numerusform>
            <numerusform>ليس الآن: لم يستخدم أحد الحاسوب منذ %n دقيقة، وهي مدة استراحة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>ليس الآن: النافذة النشطة تملأ الشاشة (%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>ليس الآن: Pausa مفتوح بالفعل.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>لا اعتراض</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>لا إجابة في الوقت المحدد</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>تعذّر السؤال</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3 ملّي ثانية)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>بعد %1 ملّي ثانية من البدء: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>يمكن أن تبدأ الاستراحة الآن.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>ليس الآن: يُبقي %1 الشاشة قيد التشغيل (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>ليس الآن: يُبقي %1 الشاشة قيد التشغيل.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>ليس الآن: يُبقي برنامج الشاشة قيد التشغيل (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>ليس الآن: يُبقي برنامج الشاشة قيد التشغيل.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>ليس الآن: ميكروفون قيد الاستخدام.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>ليس الآن: ميكروفون قيد الاستخدام (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>ليس الآن: لا توجد شاشة لعرض الاستراحة عليها.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (لم يُعرف الاسم في الوقت المحدد)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>What a source said, then a remark of its own.</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message numerus="yes">
        <source>idle inhibitors of other users passed over: %n</source>
        <extracomment>In the explanation of the logind inhibitors&apos; answer.</extracomment>
        <translation>
            <numerusform>مثبطات الخمول الخاصة بمستخدمين آخرين التي تم تجاوزها: %n</numerusform>
            <numerusform>مثبطات الخمول الخاصة بمستخدمين آخرين التي تم تجاوزها: %n</numerusform>
            <numerusform>مثبطات الخمول الخاصة بمستخدمين آخرين التي تم تجاوزها: %n</numerusform>
            <numerusform>مثبطات الخمول الخاصة بمستخدمين آخرين التي تم تجاوزها: %n</numerusform>
            <numerusform>مثبطات الخمول الخاصة بمستخدمين آخرين التي تم تجاوزها: %n</numerusform>
            <numerusform>مثبطات الخمول الخاصة بمستخدمين آخرين التي تم تجاوزها: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>ليس الآن: خارج ساعاتك.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>ليس الآن: تأتي استراحة خلال %n دقيقة.</numerusform>
            <numerusform>ليس الآن: تأتي استراحة خلال %n دقيقة.</numerusform>
            <numerusform>ليس الآن: تأتي استراحة خلال %n دقيقة.</numerusform>
            <numerusform>ليس الآن: تأتي استراحة خلال %n دقائق.</numerusform>
            <numerusform>ليس الآن: تأتي استراحة خلال %n دقيقة.</numerusform>
            <numerusform>ليس الآن: تأتي استراحة خلال %n دقيقة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>ليس الآن: فترات الراحة متوقفة مؤقتًا.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>إجابة مفكّك ترميز الصور تالفة: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>ليست إجابة على الإطلاق</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>خطأ بطول غير صحيح</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>رقم الخطأ %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>وصف خطأ ليس نصًا</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>إجابة من النوع %1</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>ترويسة صورة بحجم %1 بايت</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>صورة بحجم %1 × %2 بكسل</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>بكسلات بالتنسيق %1</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>صفوف بحجم %1 بايت لعرض %2 بكسل</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>حجم سالب</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>لم تصل معها أي بكسلات</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>بكسلاتها ليست في memfd</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>قد تتغيّر بكسلاتها بعد (الأختام %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%1 بايت من البكسلات لحجم %2 × %3</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>يعطي %1 × %2 بكسل حجمًا قدره %3 × %4 من أجزاء المئة من المليمتر</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>خطأ غير متوقع في وقت التشغيل &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: خطأ</translation>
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
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>نمط العرض %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>لم يضع sway النافذة في مكانها: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>لم تبقَ النافذة عند %1، %2</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>فترات الراحة</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>تحتاج فترات الراحة التي تأتي من تلقاء نفسها إلى مدير مستخدم systemd، وهذه الجلسة لا تملكه. أخذ استراحة الآن يعمل كالمعتاد.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>استراحة كل (&amp;E)</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>الدقائق بين فترات الراحة</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>د (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>إيقاف مؤقت لساعة (&amp;P)</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>استراحة الآن (&amp;B)</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>هذا الأسبوع (&amp;W)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>مأخوذة</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>مقطوعة</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>متخطاة، أثناء الراحة</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>متخطاة، أثناء الانشغال</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>مخطط فترات الراحة لهذا الأسبوع</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>فترات الراحة لهذا الأسبوع، صف لكل يوم</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إغلاق (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>استئناف (&amp;R)</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>فترات الراحة متوقفة</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>متوقف مؤقتًا حتى %1</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>هناك استراحة جارية الآن</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>تم تخطي الاستراحة الأخيرة: كنت مشغولًا.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 سيسأل Pausa مجددًا في %2.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>الاستراحة التالية في %1 (بعد %n دقيقة)</numerusform>
            <numerusform>الاستراحة التالية في %1 (بعد %n دقيقة)</numerusform>
            <numerusform>الاستراحة التالية في %1 (بعد %n دقيقتين)</numerusform>
            <numerusform>الاستراحة التالية في %1 (بعد %n دقائق)</numerusform>
            <numerusform>الاستراحة التالية في %1 (بعد %n دقيقة)</numerusform>
            <numerusform>الاستراحة التالية في %1 (بعد %n دقيقة)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>لا توجد استراحة مستحقة بعد</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (راحة %2 د)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>لا تتخطَّ الاستراحات بسببه (&amp;N)</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>منذ %2 تم تخطي كل استراحة لأن %1 مشغول. إذا كان %1 يعمل طوال الوقت، يمكن أن تأتي الاستراحات رغم ذلك.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>ستأتي الاستراحات أثناء عمل %1.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> ث</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>لا إعلان</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>الإعلان عن كل استراحة قبلها بـ (&amp;A)</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>الثواني التي تُعلَن فيها الاستراحة مسبقًا</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> د</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>التأجيل بمقدار (&amp;O)</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>الدقائق التي تُؤجَّل بها الاستراحة</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>على الأكثر (&amp;S)</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>مرات متتالية</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>عدد مرات تأجيل الاستراحة المتتالية</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>مؤجلة</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>تخطيتها أنت</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>مدير مستخدم systemd لا يجيب. قد يكون ما تعرضه النافذة قديمًا، والتغييرات تنتظره.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>جارٍ سؤال مدير المستخدم…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>فترات الراحة فقط من</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>فترات الراحة فقط حتى</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>في</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>فقط من (&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>استراحات قصيرة كل (&amp;H)</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>الدقائق بين الاستراحات القصيرة</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>دقيقة لمدة</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>مدة كل استراحة قصيرة بالثواني</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>ث</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>استراحات قصيرة</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>الاستراحة القصيرة التالية عند %1</translation>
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
    <message>
        <source>the dialog has no period to edit</source>
        <translation>ليس لمربّع الحوار فترة لتحريرها</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>فترات الراحة…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>استراحة قريبًا</translation>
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
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n ثانية متبقية</numerusform>
            <numerusform>%n ثانية متبقية</numerusform>
            <numerusform>%n ثانية متبقية</numerusform>
            <numerusform>%n ثوانٍ متبقية</numerusform>
            <numerusform>%n ثانية متبقية</numerusform>
            <numerusform>%n ثانية متبقية</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>استراحة قصيرة</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>ساعة إيقاف</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>انظر إلى شيء بعيد</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>إنهاء الآن (&amp;E)</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>ليست صورة HEIF</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>لا توجد صورة في الملف</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>ترويسة JPEG XL تالفة</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>صورة JPEG XL بحجم غير متوقّع</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>الملف مقطوع قبل نهايته</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>ليست صورة JPEG XL، أو أنها تالفة</translation>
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
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(رُفض للمفكّك استدعاء النظام %1)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>اتصالًا مفتوحًا (الواصف %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: وجد مفكّك ترميز الصور %2 فلم يفكّ ترميزها</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>نطاق أسماء مستخدم بلا شبكة</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock (بلا كتابة، وقراءة ملفات النظام فقط)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>مرشّح استدعاءات النظام</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>يُفكّ ترميز الصور بدون %1، إذ لا يوفّره هذا النظام؛ أما القيود الأخرى فسارية.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>يُفكّ ترميز الصور باستخدام Landlock أقدم من الإصدار 6، وهو لا يمنع المفكّك من إرسال الإشارات إلى العمليات الأخرى أو الوصول إلى المقابس المجرّدة؛ لذا يرفض مرشّح استدعاءات النظام كليهما بدلًا منه.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>الإشارة %1، %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>وصل معها أكثر من واصف واحد</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>إنها طويلة جدًا</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>تجاوز فكّ ترميزها المهلة البالغة %1 ث</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>إجابة مفكّك ترميز الصور تالفة: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>تعذّر تشغيل مفكّك ترميز الصور: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>أُنهي مفكّك ترميز الصور قسرًا (%1)، ربما لنقص الذاكرة</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>انهار مفكّك ترميز الصور (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>انتهى مفكّك ترميز الصور برمز الخروج %1 دون إجابة</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>لم يُفكّ ترميز أي صورة</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>خيوطًا قيد التشغيل عددها %n</numerusform>
            <numerusform>خيوطًا قيد التشغيل عددها %n</numerusform>
            <numerusform>خيوطًا قيد التشغيل عددها %n</numerusform>
            <numerusform>خيوطًا قيد التشغيل عددها %n</numerusform>
            <numerusform>خيوطًا قيد التشغيل عددها %n</numerusform>
            <numerusform>خيوطًا قيد التشغيل عددها %n</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(أكثر من %1 بايت؛ حُذف الباقي)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>حجم الملف أكبر من %1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 بكسل أكثر من الحدّ البالغ %3 ميغابكسل</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 بكسل أكثر من الحدّ البالغ %3 بكسل لكل ضلع</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>ليست صورة من نوع يُعرض هنا</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>الملف الوصفي كبير جدًا</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>ملف وصفي بحجم %1 × %2 بكسل</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>ملف وصفي بلا ترويسة قابلة للتموضع، فلا حجم يُعرض به</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>ليس ملفًا وصفيًا</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>استراحة: نافذة تعدّ الدقائق تنازليًا، مع رسم متحرك، وفي الدقائق الأخيرة عرض لصورك.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>استراحة المؤقِّت: يُعلَن عنها أولًا، ونوافذها تترك لوحة المفاتيح لمن يكتب.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>نافذة فترات الراحة: فترات الراحة التي تأتي من تلقاء نفسها، والأسبوع.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>عند تسجيل الدخول: تبدأ فترات الراحة المفعّلة من جديد.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>خيار واحد فقط من خياراته في كل مرة.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>استراحة قصيرة للعينين من مؤقِّتها: نافذتها تترك لوحة المفاتيح لمن يكتب.</translation>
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
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>أمر الصوت &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>فاصل مؤقت قدره %1 ملّي ثانية</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>سجل صورة نقطية أقصر من صورته النقطية</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>صورة نقطية مضمّنة بترويسة حجمها %1 بايت</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>صورة نقطية مضمّنة بحجم %1 × %2 بكسل</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>صورة نقطية مضمّنة تدّعي أن عدد ألوانها %1</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>صورة نقطية مضمّنة مقطوعة قبل نهايتها</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>تمتدّ السجلات إلى ما بعد نهاية الملف</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>سجل حجمه %1</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>لا توجد ترويسة ملف وصفي قابلة للتموضع</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>صفر وحدة لكل بوصة</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>مربّع إحاطة فارغ</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>ترويسة ملف وصفي تالفة</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>تعذّر تشغيل مكتبة الملفات الوصفية</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>تعذّر فتح الملف الوصفي</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>الملف الوصفي تالف</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>يرسم الملف الوصفي أكثر من اللازم</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>تعذّر رسم الملف الوصفي</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
</context>
</TS>
