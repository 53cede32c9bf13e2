<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Errore di run-time imprevisto &apos;%1&apos;:</translation>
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
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>un intervallo del timer di %1 ms</translation>
    </message>
</context>
</TS>
