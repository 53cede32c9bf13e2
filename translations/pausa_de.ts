<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>Bald eine Pause</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>Ihre Pause beginnt in %n Sekunde.</numerusform>
            <numerusform>Ihre Pause beginnt in %n Sekunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>Um %n Minute verschieben</numerusform>
            <numerusform>Um %n Minuten verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Diese Pause auslassen</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>Diese Pause lässt sich nicht weiter verschieben.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>keine lesbare Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>keine RIFF-AVI-Datei</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>kein Videostrom</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>keine Einzelbilder</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>Einzelbild von %1 × %2</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>Einzelbilder von %1 × %2 Pixeln sind zu groß</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>beschädigtes Stream-Format</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>beschädigter Bitmap-Header</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>Einzelbilder von %1 × %2 Pixeln werden nicht unterstützt</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>nicht unterstützte Kompression „%1“ bei %2 Bit pro Pixel</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>von oben nach unten gespeicherte komprimierte Einzelbilder</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>fehlende Bitfeld-Masken</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>ein Bitmap-Header von %1 Byte, den keine Bitmap hat</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>%1 Bit pro Pixel, was keine Bitmap hat (1, 4, 8, 16, 24 oder 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>eine unmögliche Größe von %1 × %2 Pixeln</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>Kompression %1 bei %2 Bit pro Pixel, was nicht zusammenpasst</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>eine lauflängenkodierte Bitmap von oben nach unten, was das Format nicht erlaubt</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>der systemd-Benutzermanager hat die Anfrage nicht ausgeführt</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>eine Fenstergröße von %1 Twips</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>die Antwort ist beschädigt: ihr fehlt der Header dieses Protokolls für eine Nachricht vom Typ %1</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>die Antwort ist keine Liste von Ergebnissen: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>der Befehl ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>keine Unix-Sockets auf diesem System</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>kein Socket darf %1 heißen</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>kein Socket: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>keine Verbindung zu %1: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>keine Antwort innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>die Nachricht konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>nur teilweise gesendet</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>der Compositor hat den Socket ohne Antwort geschlossen</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>die Antwort konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>Nicht jetzt: der Bildschirm ist gesperrt.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>Nicht jetzt: „Nicht stören“ ist an (Benachrichtigungen werden zurückgehalten).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>Nicht jetzt: „Nicht stören“ ist an (Benachrichtigungsbanner sind aus).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>Nicht jetzt: niemand hat den Computer seit %n Minute benutzt – so lange wie eine Pause.</numerusform>
            <numerusform>Nicht jetzt: niemand hat den Computer seit %n Minuten benutzt – so lange wie eine Pause.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>Nicht jetzt: das aktive Fenster füllt den Bildschirm (%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>Nicht jetzt: Pausa ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>kein Einwand</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>keine rechtzeitige Antwort</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>konnte nicht gefragt werden</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3 ms)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>%1 ms nach dem Start: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>eine Pause kann jetzt kommen.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>Nicht jetzt: %1 hält den Bildschirm eingeschaltet (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>Nicht jetzt: %1 hält den Bildschirm eingeschaltet.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>Nicht jetzt: ein Programm hält den Bildschirm eingeschaltet (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>Nicht jetzt: ein Programm hält den Bildschirm eingeschaltet.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>Nicht jetzt: ein Mikrofon wird benutzt.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>Nicht jetzt: ein Mikrofon wird benutzt (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>Nicht jetzt: Es gibt keinen Bildschirm, auf dem eine Pause erscheinen kann.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (Name nicht rechtzeitig ermittelt)</translation>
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
            <numerusform>übergangene Leerlaufsperren anderer Benutzer: %n</numerusform>
            <numerusform>übergangene Leerlaufsperren anderer Benutzer: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>Nicht jetzt: außerhalb Ihrer Zeiten.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>Nicht jetzt: In %n Minute kommt eine Pause.</numerusform>
            <numerusform>Nicht jetzt: In %n Minuten kommt eine Pause.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>Nicht jetzt: Die Pausen sind angehalten.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>die Antwort des Bilddecoders ist beschädigt: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>sie ist gar keine Antwort</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>ein Fehler mit falscher Länge</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>Fehlernummer %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>eine Fehlerbeschreibung, die kein Text ist</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>eine Antwort der Art %1</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>ein Bild-Header von %1 Byte</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>ein Bild von %1 × %2 Pixeln</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>Pixel im Format %1</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>Zeilen von %1 Byte für %2 Pixel</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>eine negative Größe</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>es kamen keine Pixel mit</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>ihre Pixel liegen nicht in einem memfd</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>ihre Pixel können sich noch ändern (Siegel %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%1 Byte Pixel für %2 × %3</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>es gibt %1 × %2 Pixeln eine Größe von %3 × %4 Hundertstelmillimetern</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Unerwarteter Laufzeitfehler &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: Fehler</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>%1 kann nicht aufgelistet werden</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>Anzeigestil %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>Fenster nicht von sway platziert: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>das Fenster blieb nicht bei %1, %2</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>Pausen, die von selbst kommen, brauchen einen systemd-Benutzermanager, den diese Sitzung nicht hat. Eine Pause jetzt geht wie immer.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>Pause &amp;alle</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>Minuten zwischen Pausen</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>&amp;Min.</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>Eine Stunde &amp;pausieren</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>&amp;Jetzt eine Pause</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>Diese &amp;Woche</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Gemacht</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>Ausgelassen, in Ruhe</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>Ausgelassen, beschäftigt</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>Diagramm der Pausen dieser Woche</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>Die Pausen dieser Woche, eine Zeile pro Tag</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Pausen sind aus</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Pausiert bis %1</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>Gerade läuft eine Pause</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>Die letzte Pause wurde ausgelassen: Sie waren beschäftigt.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa fragt um %2 erneut.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>Nächste Pause um %1 (in %n Minute)</numerusform>
            <numerusform>Nächste Pause um %1 (in %n Minuten)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>Noch ist keine Pause fällig</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (%2 Min. geruht)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>Pausen &amp;nie dafür auslassen</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>Seit %2 wurde jede Pause ausgelassen, weil %1 beschäftigt ist. Wenn %1 ständig läuft, können Pausen trotzdem kommen.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>Pausen kommen jetzt auch, während %1 läuft.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>gar nicht</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>J&amp;ede Pause ankündigen, vorab</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>Sekunden, die eine Pause vorab angekündigt wird</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>&amp;Verschieben um</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>Minuten, um die eine Pause verschoben wird</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>nie</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>&amp;höchstens</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>Mal hintereinander</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>Wie oft hintereinander eine Pause verschoben werden darf</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>Von Ihnen ausgelassen</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>Der systemd-Benutzermanager antwortet nicht. Was das Fenster zeigt, ist vielleicht nicht aktuell, und Änderungen warten auf ihn.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>Der Benutzermanager wird gefragt…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>Pausen nur ab</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>bis</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>Pausen nur bis</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>am</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>N&amp;ur von</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>&amp;Kurze Pausen alle</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>Minuten zwischen kurzen Pausen</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>Min. für</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>Sekunden jeder kurzen Pause</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>Kurze Pausen</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Nächste kurze Pause um %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>Comic - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>&amp;Restminuten:</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>Restminuten</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>Comic &amp;zeigen ab:</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>Comic zeigen ab</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>Comic-&amp;Intervall:</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>Comic-Intervall</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>the dialog has no period to edit</source>
        <translation>der Dialog hat keinen Zeitraum zum Bearbeiten</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>Pausen…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>Bald eine Pause</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>Die Pause ist vorbei!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>Öffnet die Optionen der Pause</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>Eine Animation, die während der Pause in Schleife läuft</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>Noch %n Minute</numerusform>
            <numerusform>Noch %n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Noch %n Sekunde</numerusform>
            <numerusform>Noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Kurze Pause</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>Schauen Sie auf etwas in der Ferne</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>&amp;Jetzt beenden</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>kein HEIF-Bild</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>kein Bild in der Datei</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>ein beschädigter JPEG-XL-Header</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>ein JPEG-XL-Bild unerwarteter Größe</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>kein JPEG-XL-Bild oder ein beschädigtes</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 liegt außerhalb von -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 liegt außerhalb von -32768 bis 32767</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>Formular wird bereits angezeigt; modale Anzeige nicht möglich</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(dem Decoder wurde der Systemaufruf %1 verweigert)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>eine offene Verbindung (Deskriptor %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: der Bilddecoder fand %2 vor und hat es nicht dekodiert</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>einen Benutzer-Namensraum ohne Netzwerk</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock (kein Schreiben, Lesen nur von Systemdateien)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>den Systemaufruf-Filter</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>Bilder werden ohne %1 dekodiert, da dieses System es nicht bietet; die übrigen Grenzen gelten weiter.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>Bilder werden mit einem Landlock älter als Version 6 dekodiert, das den Decoder nicht davon abhält, anderen Prozessen Signale zu senden oder abstrakte Sockets zu erreichen; stattdessen verweigert der Systemaufruf-Filter beides.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>Signal %1, %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>es kam mehr als ein Deskriptor mit</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>sie ist zu lang</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>das Dekodieren dauerte länger als %1 Sekunden</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>die Antwort des Bilddecoders ist beschädigt: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>der Bilddecoder konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>der Bilddecoder wurde beendet (%1), vielleicht aus Speichermangel</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>der Bilddecoder ist abgestürzt (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>der Bilddecoder endete mit Exit-Code %1 ohne Antwort</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>kein Bild dekodiert</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>%n laufenden Thread</numerusform>
            <numerusform>%n laufende Threads</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(mehr als %1 Bytes; der Rest wird ausgelassen)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 Pixel überschreiten die Grenze von %3 Megapixeln</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 Pixel überschreiten die Grenze von %3 Pixeln je Seite</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>kein Bild einer Art, die hier gezeigt wird</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>die Metadatei ist zu groß</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>eine Metadatei von %1 × %2 Pixeln</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>eine Metadatei ohne Placeable-Header, die keine Größe zum Anzeigen angibt</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>keine Metadatei</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>Eine Pause: Ein Fenster zählt die Minuten herunter, mit einer Animation und in den letzten Minuten einer Diaschau Ihrer Bilder.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>Eine Pause des Timers: zuerst angekündigt, und ihre Fenster lassen die Tastatur bei dem, der gerade tippt.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>Das Pausen-Fenster: Pausen, die von selbst kommen, und die Woche.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>Bei einer Anmeldung: Eingeschaltete Pausen beginnen wieder.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>Nur eine seiner Optionen auf einmal.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>Eine kurze Pause für die Augen, von ihrem Timer: Ihr Fenster lässt die Tastatur bei dem, der gerade tippt.</translation>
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
        <translation>die Einstellungsdatei %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>Signalton nicht abgespielt: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>keine WAV-Datei</translation>
    </message>
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>Klangbefehl „%1“</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>ein Zeitgeberintervall von %1 ms</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>ein Bitmap-Datensatz, zu kurz für seine Bitmap</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>eine eingebettete Bitmap mit einem Header von %1 Byte</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>eine eingebettete Bitmap von %1 × %2 Pixeln</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>eine eingebettete Bitmap, die %1 Farben angibt</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>eine unvollständige eingebettete Bitmap</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>die Datensätze reichen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>ein Datensatz der Größe %1</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>kein Placeable-Metadatei-Header</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>null Einheiten pro Zoll</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>ein leeres Begrenzungsrechteck</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>ein beschädigter Metadatei-Header</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>die Metadatei-Bibliothek konnte nicht starten</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>die Metadatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>die Metadatei ist beschädigt</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>die Metadatei zeichnet zu viel</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>die Metadatei konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
</context>
</TS>
