<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>Una pausa a breve</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>La tua pausa inizia tra %n secondo.</numerusform>
            <numerusform>La tua pausa inizia tra %n secondi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>Rimanda di %n minuto</numerusform>
            <numerusform>Rimanda di %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Salta questa pausa</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>Questa pausa non si può più rimandare.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>non è un file leggibile</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>non è un file RIFF AVI</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>nessun flusso video</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>nessun fotogramma</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>fotogramma di %1 × %2</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>fotogrammi di %1 × %2 pixel troppo grandi</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>formato del flusso danneggiato</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>intestazione bitmap danneggiata</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>fotogrammi di %1 × %2 pixel non supportati</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>compressione &apos;%1&apos; non supportata a %2 bit per pixel</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>fotogrammi compressi dall&apos;alto in basso</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>maschere dei campi di bit mancanti</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>il file è troncato</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>un&apos;intestazione bitmap di %1 byte, che nessuna bitmap ha</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>%1 bit per pixel, che nessuna bitmap ha (1, 4, 8, 16, 24 o 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>una dimensione impossibile di %1 × %2 pixel</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>compressione %1 con %2 bit per pixel, che non sono compatibili</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>una bitmap RLE dall&apos;alto in basso, che il formato non consente</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>il gestore utente di systemd non ha fatto quanto richiesto</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>una dimensione della finestra di %1 twip</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>la risposta è danneggiata: non ha l&apos;intestazione di questo protocollo per un messaggio di tipo %1</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>la risposta non è un elenco di esiti: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>il comando non è riuscito</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>nessun socket Unix su questo sistema</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>nessun socket può chiamarsi %1</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>nessun socket: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>nessuna connessione a %1: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>nessuna risposta entro %1 ms</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>impossibile inviare il messaggio: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>inviato solo in parte</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>il compositor ha chiuso il socket senza rispondere</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>impossibile leggere la risposta: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>Non ora: lo schermo è bloccato.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>Non ora: «Non disturbare» è attivo (le notifiche sono trattenute).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>Non ora: «Non disturbare» è attivo (i banner delle notifiche sono disattivati).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>Non ora: nessuno usa il computer da %n minuto, quanto dura una pausa.</numerusform>
            <numerusform>Non ora: nessuno usa il computer da %n minuti, quanto dura una pausa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>Non ora: la finestra attiva occupa lo schermo intero (%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>Non ora: Pausa è già aperto.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>nessuna obiezione</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>nessuna risposta in tempo</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>impossibile chiedere</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3 ms)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>%1 ms dall&apos;avvio: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>una pausa può arrivare ora.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>Non ora: %1 tiene lo schermo acceso (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>Non ora: %1 tiene lo schermo acceso.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>Non ora: un programma tiene lo schermo acceso (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>Non ora: un programma tiene lo schermo acceso.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>Non ora: un microfono è in uso.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>Non ora: un microfono è in uso (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>Non ora: non c’è uno schermo su cui mostrare una pausa.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (nome non ottenuto in tempo)</translation>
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
            <numerusform>inibitori di inattività di altri utenti ignorati: %n</numerusform>
            <numerusform>inibitori di inattività di altri utenti ignorati: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>Non ora: fuori dai tuoi orari.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>Non ora: una pausa arriva entro %n minuto.</numerusform>
            <numerusform>Non ora: una pausa arriva entro %n minuti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>Non ora: le pause sono sospese.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>la risposta del decodificatore di immagini è danneggiata: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>non è affatto una risposta</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>un errore di lunghezza errata</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>numero di errore %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>una descrizione dell&apos;errore che non è testo</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>una risposta di tipo %1</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>un&apos;intestazione di immagine di %1 byte</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>un&apos;immagine di %1 × %2 pixel</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>pixel nel formato %1</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>righe di %1 byte per %2 pixel</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>una dimensione negativa</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>non sono arrivati pixel con essa</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>i suoi pixel non sono in un memfd</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>i suoi pixel possono ancora cambiare (sigilli %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%1 byte di pixel per %2 × %3</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>dà a %1 × %2 pixel una dimensione di %3 × %4 centesimi di millimetro</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Errore di run-time imprevisto &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: errore</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>impossibile elencare %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>stile di visualizzazione %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>finestra non posizionata da sway: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>la finestra non è rimasta in %1, %2</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>Le pause che arrivano da sole richiedono un gestore utente di systemd, che questa sessione non ha. Una pausa ora funziona come sempre.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>Una pausa &amp;ogni</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>Minuti tra le pause</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>&amp;min</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>&amp;Sospendi per un’ora</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>Fai una &amp;pausa ora</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>Questa s&amp;ettimana</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Fatte</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Interrotte</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>Saltate, a riposo</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>Saltate, occupato</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>Grafico delle pause della settimana</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>Le pause della settimana, una riga al giorno</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Le pause sono disattivate</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Sospeso fino alle %1</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>È in corso una pausa</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>L’ultima pausa è stata saltata: eri occupato.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa chiederà di nuovo alle %2.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>Prossima pausa alle %1 (tra %n minuto)</numerusform>
            <numerusform>Prossima pausa alle %1 (tra %n minuti)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>Nessuna pausa ancora in programma</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (%2 min di riposo)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>&amp;Non saltare mai la pausa per questo</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>Dalle %2 ogni pausa è stata saltata perché %1 è occupato. Se %1 è sempre in esecuzione, le pause possono arrivare comunque.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>Le pause arriveranno anche mentre %1 è in esecuzione.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>mai</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>&amp;Annuncia ogni pausa con</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>Secondi di preavviso di una pausa</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>R&amp;imanda di</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>Minuti di cui si rimanda una pausa</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>mai</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>a&amp;l massimo</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>volte di fila</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>Volte di fila che una pausa si può rimandare</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Rimandate</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>Saltate da te</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>Il gestore utente di systemd non risponde. Ciò che mostra la finestra potrebbe non essere aggiornato, e le modifiche lo aspettano.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>Richiesta al gestore utente…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>Pause solo dalle</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>Pause solo fino alle</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>il</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>Solo &amp;dalle</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>Pa&amp;use brevi ogni</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>Minuti tra le pause brevi</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>min per</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>Secondi di ogni pausa breve</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>Pause brevi</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Prossima pausa breve alle %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>Fumetto - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>Minuti &amp;rimanenti:</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>Minuti rimanenti</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>Mostra &amp;fumetto a:</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>Mostra fumetto a</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>&amp;Intervallo fumetto:</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>Intervallo fumetto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>the dialog has no period to edit</source>
        <translation>la finestra di dialogo non ha alcun periodo da modificare</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>Pause…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>Una pausa a breve</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>La pausa è finita!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>Apre le opzioni della pausa</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>Un&apos;animazione che si ripete durante la pausa</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>Manca %n minuto</numerusform>
            <numerusform>Mancano %n minuti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Manca %n secondo</numerusform>
            <numerusform>Mancano %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Pausa breve</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>Guarda qualcosa di lontano</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>&amp;Termina ora</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>non è un&apos;immagine HEIF</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>nessuna immagine nel file</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>un&apos;intestazione JPEG XL danneggiata</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>un&apos;immagine JPEG XL di dimensioni impreviste</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>il file è troncato</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>non è un&apos;immagine JPEG XL, oppure è danneggiata</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 non è un numero intero</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 è fuori dall&apos;intervallo da -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 è fuori dall&apos;intervallo da -32768 a 32767</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di routine o argomento non validi</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Errore di accesso al percorso/file</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Formato di file non valido</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valore della proprietà non valido</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>Form già visualizzato; impossibile visualizzarlo come modale</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Immagine non valida</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Errore definito dall&apos;applicazione o dall&apos;oggetto</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(al decodificatore è stata negata la chiamata di sistema %1)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>una connessione aperta (descrittore %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: il decodificatore di immagini ha trovato %2 e non l&apos;ha decodificata</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>uno spazio dei nomi utente senza rete</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock (nessuna scrittura, lettura dei soli file di sistema)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>il filtro delle chiamate di sistema</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>Le immagini vengono decodificate senza %1, che questo sistema non fornisce; gli altri limiti restano validi.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>Le immagini vengono decodificate con un Landlock precedente alla versione 6, che non impedisce al decodificatore di inviare segnali ad altri processi né di raggiungere socket astratti; al suo posto il filtro delle chiamate di sistema rifiuta entrambe le cose.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>segnale %1, %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>è arrivato con essa più di un descrittore</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>è troppo lunga</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>la decodifica ha richiesto più di %1 secondi</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>la risposta del decodificatore di immagini è danneggiata: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>impossibile avviare il decodificatore di immagini: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>il decodificatore di immagini è stato terminato (%1), forse per mancanza di memoria</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>il decodificatore di immagini si è bloccato (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>il decodificatore di immagini è terminato con codice di uscita %1 senza risposta</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>nessuna immagine decodificata</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>%n thread in esecuzione</numerusform>
            <numerusform>%n thread in esecuzione</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(più di %1 byte; il resto è omesso)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>il file supera i %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 non è un file normale</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 pixel superano il limite di %3 megapixel</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 pixel superano il limite di %3 pixel per lato</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>non è un&apos;immagine di un tipo mostrato qui</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>il metafile è troppo grande</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>un metafile di %1 × %2 pixel</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>un metafile senza intestazione «placeable», che non indica a quale dimensione mostrarlo</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>non è un metafile</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>Una pausa: una finestra conta i minuti alla rovescia, con un&apos;animazione e, negli ultimi minuti, una presentazione delle tue immagini.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>Una pausa del timer: annunciata prima, e le sue finestre lasciano la tastiera a chi sta scrivendo.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>La finestra delle pause: le pause che arrivano da sole, e la settimana.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>All&apos;accesso: le pause attive ricominciano.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>Solo una delle sue opzioni alla volta.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>Una pausa breve per gli occhi, del suo timer: la sua finestra lascia la tastiera a chi sta scrivendo.</translation>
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
        <translation>impossibile scrivere il file delle impostazioni %1</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>segnale acustico non riprodotto: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>non è un file WAV</translation>
    </message>
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>comando audio &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>un intervallo del timer di %1 ms</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>un record bitmap troppo corto per la sua bitmap</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>una bitmap incorporata con un&apos;intestazione di %1 byte</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>una bitmap incorporata di %1 × %2 pixel</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>una bitmap incorporata che dichiara %1 colori</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>una bitmap incorporata troncata</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>i record vanno oltre la fine del file</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>un record di dimensione %1</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>nessuna intestazione di metafile «placeable»</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>zero unità per pollice</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>un riquadro di delimitazione vuoto</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>un&apos;intestazione di metafile danneggiata</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>impossibile avviare la libreria dei metafile</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>impossibile aprire il metafile</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>il metafile è danneggiato</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>il metafile disegna troppo</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>impossibile disegnare il metafile</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
</context>
</TS>
