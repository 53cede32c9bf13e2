<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>הפסקה בקרוב</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>ההפסקה שלך מתחילה בעוד %n שנייה.</numerusform>
            <numerusform>ההפסקה שלך מתחילה בעוד %n שניות.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>לדחות ב־%n דקה</numerusform>
            <numerusform>לדחות ב־%n דקות</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>לדלג על ההפסקה הזו</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>אי אפשר לדחות את ההפסקה הזו עוד.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>הקובץ אינו קיים</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>אינו קובץ קריא</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>לא ניתן לקרוא אותו</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>אינו קובץ RIFF AVI</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>אין זרם וידאו</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>אין פריימים</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>פריים בגודל %1 × %2</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>פריימים בגודל %1 × %2 פיקסלים גדולים מדי</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>תבנית זרם פגומה</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>כותרת מפת סיביות פגומה</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>פריימים בגודל %1 × %2 פיקסלים אינם נתמכים</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>דחיסה &apos;%1&apos; אינה נתמכת ב־%2 סיביות לפיקסל</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>פריימים דחוסים מלמעלה למטה</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>חסרות מסכות שדות סיביות</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>הקובץ קטוע</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>כותרת מפת סיביות בגודל %1 בתים, שאין לאף מפת סיביות</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>%1 סיביות לפיקסל, שאין לאף מפת סיביות (1, 4, 8, 16, 24 או 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>גודל בלתי אפשרי של %1 × %2 פיקסלים</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>דחיסה %1 עם %2 סיביות לפיקסל, שאינן מתאימות זו לזו</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>מפת סיביות בקידוד RLE מלמעלה למטה, שהתבנית אינה מתירה</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>מנהל המשתמש של systemd לא ביצע את הבקשה</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>גודל חלון של %1 twips</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>התשובה פגומה: אין לה כותרת של פרוטוקול זה עבור הודעה מסוג %1</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>התשובה אינה רשימת תוצאות: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>הפקודה נכשלה</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>אין שקעי Unix במערכת זו</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>שום שקע אינו יכול להיקרא %1</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>אין שקע: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>אין חיבור אל %1: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>אין תשובה בתוך %1 אלפיות שנייה</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>לא ניתן לשלוח את ההודעה: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>נשלחה בחלקה</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>המרכיב סגר את השקע ללא תשובה</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>לא ניתן לקרוא את התשובה: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>לא עכשיו: המסך נעול.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>לא עכשיו: מצב „נא לא להפריע” פעיל (ההתראות מעוכבות).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>לא עכשיו: מצב „נא לא להפריע” פעיל (כרזות ההתראות כבויות).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>לא עכשיו: איש לא השתמש במחשב כבר דקה אחת (%n), משך של הפסקה.</numerusform>
            <numerusform>לא עכשיו: איש לא השתמש במחשב כבר %n דקות, משך של הפסקה.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>לא עכשיו: החלון הפעיל ממלא את המסך (%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>לא עכשיו: Pausa כבר פתוח.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>אין התנגדות</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>לא התקבלה תשובה בזמן</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>לא ניתן היה לשאול</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3 ms)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>%1 ms לאחר ההפעלה: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>הפסקה יכולה להגיע עכשיו.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>לא עכשיו: %1 משאיר את המסך דולק (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>לא עכשיו: %1 משאיר את המסך דולק.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>לא עכשיו: תוכנה משאירה את המסך דולק (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>לא עכשיו: תוכנה משאירה את המסך דולק.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>לא עכשיו: מיקרופון בשימוש.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>לא עכשיו: מיקרופון בשימוש (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>לא עכשיו: אין מסך שאפשר להציג בו הפסקה.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (השם לא התקבל בזמן)</translation>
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
            <numerusform>מעכבי המתנה של משתמשים אחרים שדולגו: %n</numerusform>
            <numerusform>מעכבי המתנה של משתמשים אחרים שדולגו: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>לא עכשיו: מחוץ לשעות שלך.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>לא עכשיו: הפסקה מגיעה בתוך %n דקה.</numerusform>
            <numerusform>לא עכשיו: הפסקה מגיעה בתוך %n דקות.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>לא עכשיו: ההפסקות מושהות.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>התשובה של מפענח התמונות פגומה: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>זו כלל אינה תשובה</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>שגיאה באורך שגוי</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>מספר שגיאה %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>תיאור שגיאה שאינו טקסט</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>תשובה מסוג %1</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>כותרת תמונה בגודל %1 בתים</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>תמונה בגודל %1 × %2 פיקסלים</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>פיקסלים בתבנית %1</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>שורות של %1 בתים עבור %2 פיקסלים</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>גודל שלילי</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>לא הגיעו איתה פיקסלים</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>הפיקסלים שלה אינם ב־memfd</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>הפיקסלים שלה עדיין עשויים להשתנות (חותמות %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%1 בתים של פיקסלים עבור %2 × %3</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>היא נותנת ל־%1 × %2 פיקסלים גודל של %3 × %4 מאיות המילימטר</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>שגיאת זמן ריצה בלתי צפויה &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: שגיאה</translation>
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
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>סגנון הצגה %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>sway לא מיקם את החלון: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>החלון לא נשאר ב־%1, %2</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>הפסקות</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>הפסקות שמגיעות מעצמן צריכות מנהל משתמש של systemd, שאין בהפעלה הזאת. הפסקה עכשיו עובדת כרגיל.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>הפסקה כל (&amp;E)</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>דקות בין הפסקות</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>דק׳ (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>השהיה לשעה (&amp;P)</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>הפסקה עכשיו (&amp;B)</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>השבוע (&amp;W)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>יום</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>נלקחו</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>קוצרו</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>דולגו, במנוחה</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>דולגו, עסוק</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>תרשים ההפסקות של השבוע</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>ההפסקות של השבוע, שורה לכל יום</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>סגירה (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>המשך (&amp;R)</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>ההפסקות כבויות</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>מושהה עד %1</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>הפסקה מתקיימת עכשיו</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>ההפסקה האחרונה דולגה: היית עסוק.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa תשאל שוב ב־%2.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>ההפסקה הבאה ב־%1 (בעוד %n דקה)</numerusform>
            <numerusform>ההפסקה הבאה ב־%1 (בעוד %n דקות)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>אין עדיין הפסקה מתוזמנת</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (%2 דק׳ מנוחה)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>לעולם לא לדלג על הפסקה בגללו (&amp;N)</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>מאז %2 כל הפסקה דולגה כי %1 עסוק. אם %1 פועל כל הזמן, ההפסקות יכולות להגיע בכל זאת.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>ההפסקות יגיעו גם בזמן ש-%1 פועל.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> שנ׳</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>בכלל לא</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>להודיע על כל הפסקה מראש (&amp;A)</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>שניות שבהן מודיעים על הפסקה מראש</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> דק׳</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>לדחות ב־ (&amp;O)</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>דקות שבהן נדחית הפסקה</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>לכל היותר (&amp;S)</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>פעמים ברציפות</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>כמה פעמים ברציפות אפשר לדחות הפסקה</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>נדחו</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>דילגת עליהן</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>מנהל המשתמש של systemd אינו עונה. ייתכן שמה שהחלון מציג אינו עדכני, והשינויים ממתינים לו.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>שואל את מנהל המשתמש…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>הפסקות רק החל מ־</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>עד</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>הפסקות רק עד</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>בימים</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>רק מ־ (&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>הפסקות קצרות כל (&amp;H)</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>דקות בין הפסקות קצרות</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>דק׳ למשך</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>שניות לכל הפסקה קצרה</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>שנ׳</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>הפסקות קצרות</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>ההפסקה הקצרה הבאה ב־%1</translation>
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
    <message>
        <source>the dialog has no period to edit</source>
        <translation>לתיבת הדו־שיח אין פרק זמן לעריכה</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>הפסקות…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>הפסקה בקרוב</translation>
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
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>נותרה %n שנייה</numerusform>
            <numerusform>נותרו %n שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>הפסקה קצרה</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>שעון עצר</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>הביטו במשהו רחוק</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>סיום עכשיו (&amp;E)</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>אינה תמונת HEIF</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>אין תמונה בקובץ</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>כותרת JPEG XL פגומה</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>תמונת JPEG XL בגודל לא צפוי</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>הקובץ קטוע</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>אינה תמונת JPEG XL, או שהיא פגומה</translation>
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
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(נדחתה למפענח קריאת המערכת %1)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>חיבור פתוח (מתאר %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: מפענח התמונות מצא %2 ולא פענח אותה</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>מרחב שמות משתמש ללא רשת</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock (ללא כתיבה, קריאה של קובצי מערכת בלבד)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>מסנן קריאות המערכת</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>התמונות מפוענחות ללא %1, שמערכת זו אינה מספקת; שאר המגבלות בתוקף.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>התמונות מפוענחות עם Landlock ישן מגרסה 6, שאינו מונע מהמפענח לשלוח אותות לתהליכים אחרים או להגיע לשקעים מופשטים; במקומו מסנן קריאות המערכת דוחה את שניהם.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>אות %1, %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>הגיע איתה יותר ממתאר אחד</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>היא ארוכה מדי</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>הפענוח נמשך יותר מ־%1 שניות</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>התשובה של מפענח התמונות פגומה: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>לא ניתן להפעיל את מפענח התמונות: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>מפענח התמונות הופסק בכוח (%1), אולי בגלל מחסור בזיכרון</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>מפענח התמונות קרס (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>מפענח התמונות הסתיים עם קוד יציאה %1 וללא תשובה</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>לא פוענחה תמונה</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>%n תהליכון פעיל</numerusform>
            <numerusform>%n תהליכונים פעילים</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(יותר מ־%1 בתים; השאר מושמט)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>הקובץ גדול מ־%1 MB</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 אינו קובץ רגיל</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 פיקסלים חורגים מהמגבלה של %3 מגה־פיקסל</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 פיקסלים חורגים מהמגבלה של %3 פיקסלים לצלע</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>אינה תמונה מסוג שמוצג כאן</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>קובץ המטא גדול מדי</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>קובץ מטא בגודל %1 × %2 פיקסלים</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>קובץ מטא ללא כותרת הצבה, שאינו מציין גודל להצגתו</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>אינו קובץ מטא</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>הפסקה: חלון סופר את הדקות לאחור, עם הנפשה, ובדקות האחרונות מצגת של התמונות שלך.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>הפסקה של הטיימר: מוכרזת קודם, והחלונות שלה משאירים את המקלדת אצל מי שמקליד.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>חלון ההפסקות: הפסקות שמגיעות מעצמן, והשבוע.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>בכניסה למערכת: הפסקות פעילות מתחילות שוב.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>ארגומנט לא צפוי &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>רק אחת מהאפשרויות שלו בכל פעם.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>הפסקה קצרה לעיניים מהטיימר שלה: החלון שלה משאיר את המקלדת אצל מי שמקליד.</translation>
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
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>פקודת צליל &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>מרווח קוצב זמן של %1 אלפיות שנייה</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>רשומת מפת סיביות קצרה מדי עבור מפת הסיביות שלה</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>מפת סיביות משובצת עם כותרת בגודל %1 בתים</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>מפת סיביות משובצת בגודל %1 × %2 פיקסלים</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>מפת סיביות משובצת שטוענת ל־%1 צבעים</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>מפת סיביות משובצת קטועה</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>הרשומות חורגות מסוף הקובץ</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>רשומה בגודל %1</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>אין כותרת הצבה של קובץ מטא</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>אפס יחידות לאינץ&apos;</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>תיבה תוחמת ריקה</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>כותרת קובץ מטא פגומה</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>לא ניתן להפעיל את ספריית קובצי המטא</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>לא ניתן לפתוח את קובץ המטא</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>קובץ המטא פגום</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>קובץ המטא מצייר יותר מדי</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>לא ניתן לצייר את קובץ המטא</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>אין די זיכרון</translation>
    </message>
</context>
</TS>
