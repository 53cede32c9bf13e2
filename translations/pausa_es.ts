<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>Un descanso pronto</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>Tu descanso empieza en %n segundo.</numerusform>
            <numerusform>Tu descanso empieza en %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>Posponer %n minuto</numerusform>
            <numerusform>Posponer %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Saltar este descanso</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>Este descanso ya no se puede posponer.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>no es un archivo legible</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>no es un archivo RIFF AVI</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>no hay flujo de vídeo</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>no hay fotogramas</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>fotograma de %1 × %2</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>los fotogramas de %1 × %2 píxeles son demasiado grandes</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>formato de flujo dañado</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>cabecera de mapa de bits dañada</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>no se admiten fotogramas de %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>compresión «%1» no admitida con %2 bits por píxel</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>fotogramas comprimidos de arriba abajo</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>faltan las máscaras de campos de bits</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está incompleto</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>una cabecera de mapa de bits de %1 bytes, que ningún mapa de bits tiene</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>%1 bits por píxel, que ningún mapa de bits tiene (1, 4, 8, 16, 24 o 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>un tamaño imposible de %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>compresión %1 con %2 bits por píxel, que no son compatibles</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>un mapa de bits RLE de arriba abajo, que el formato no permite</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>el gestor de usuario de systemd no hizo lo que se le pidió</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>un tamaño de ventana de %1 twips</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>la respuesta está dañada: no tiene la cabecera de este protocolo para un mensaje de tipo %1</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>la respuesta no es una lista de resultados: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>la orden falló</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>no hay sockets de Unix en este sistema</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>ningún socket puede llamarse %1</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>no hay socket: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>no hay conexión con %1: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>ninguna respuesta en %1 ms</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>no se pudo enviar el mensaje: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>enviado solo en parte</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>el compositor cerró el socket sin responder</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>no se pudo leer la respuesta: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>Ahora no: la pantalla está bloqueada.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>Ahora no: «No molestar» está activado (las notificaciones se retienen).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>Ahora no: «No molestar» está activado (los avisos de notificación están desactivados).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>Ahora no: nadie ha usado el equipo desde hace %n minuto, lo que dura una pausa.</numerusform>
            <numerusform>Ahora no: nadie ha usado el equipo desde hace %n minutos, lo que dura una pausa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>Ahora no: la ventana activa ocupa toda la pantalla (%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>Ahora no: Pausa ya está abierto.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>sin objeción</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>sin respuesta a tiempo</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>no se pudo consultar</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3 ms)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>%1 ms después del inicio: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>ya puede llegar una pausa.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>Ahora no: %1 mantiene la pantalla encendida (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>Ahora no: %1 mantiene la pantalla encendida.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>Ahora no: un programa mantiene la pantalla encendida (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>Ahora no: un programa mantiene la pantalla encendida.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>Ahora no: hay un micrófono en uso.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>Ahora no: hay un micrófono en uso (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>Ahora no: no hay ninguna pantalla en la que mostrar un descanso.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (nombre no obtenido a tiempo)</translation>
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
            <numerusform>bloqueos de inactividad de otros usuarios omitidos: %n</numerusform>
            <numerusform>bloqueos de inactividad de otros usuarios omitidos: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>Ahora no: fuera de tu horario.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>Ahora no: un descanso llega en %n minuto.</numerusform>
            <numerusform>Ahora no: un descanso llega en %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>Ahora no: los descansos están en pausa.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>la respuesta del decodificador de imágenes está dañada: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>no es una respuesta en absoluto</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>un error de longitud incorrecta</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>número de error %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>una descripción de error que no es texto</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>una respuesta de tipo %1</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>una cabecera de imagen de %1 bytes</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>una imagen de %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>píxeles en el formato %1</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>filas de %1 bytes para %2 píxeles</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>un tamaño negativo</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>no llegaron píxeles con ella</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>sus píxeles no están en un memfd</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>sus píxeles aún pueden cambiar (sellos %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%1 bytes de píxeles para %2 × %3</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>da a %1 × %2 píxeles un tamaño de %3 × %4 centésimas de milímetro</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Error inesperado en tiempo de ejecución &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: error</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>no se puede listar %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>estilo de presentación %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>sway no colocó la ventana: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>la ventana no se quedó en %1, %2</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>Descansos</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>Los descansos que llegan solos necesitan un gestor de usuario de systemd, que esta sesión no tiene. Un descanso ahora funciona como siempre.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>Un descanso &amp;cada</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>Minutos entre descansos</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>&amp;min</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>&amp;Pausar una hora</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>&amp;Descansar ahora</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>Esta &amp;semana</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Tomados</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Interrumpidos</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>Omitidos, en reposo</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>Omitidos, ocupado</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>Gráfico de los descansos de esta semana</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>Los descansos de esta semana, una fila por día</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Los descansos están desactivados</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>En pausa hasta las %1</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>Hay un descanso en curso</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>El último descanso se omitió: estabas ocupado.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa volverá a preguntar a las %2.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>Próximo descanso a las %1 (en %n minuto)</numerusform>
            <numerusform>Próximo descanso a las %1 (en %n minutos)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>Aún no toca ningún descanso</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (%2 min de descanso)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>&amp;No saltar descansos por él</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>Desde las %2 se ha saltado cada descanso porque %1 está ocupado. Si %1 se ejecuta todo el tiempo, los descansos pueden llegar igualmente.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>Los descansos llegarán aunque %1 esté en marcha.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>&amp;Anunciar cada descanso con</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>Segundos de antelación con que se anuncia un descanso</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>P&amp;osponer</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>Minutos que se pospone un descanso</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>como m&amp;áximo</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>veces seguidas</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>Veces seguidas que se puede posponer un descanso</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Pospuestos</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>Saltados por ti</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>El gestor de usuario de systemd no responde. Lo que muestra la ventana puede no estar al día, y los cambios lo esperan.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>Preguntando al gestor de usuario…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>Descansos solo desde</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>Descansos solo hasta</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>los</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>So&amp;lo de</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>Descansos &amp;breves cada</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>Minutos entre descansos breves</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>min durante</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>Segundos que dura cada descanso breve</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>Descansos breves</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Próximo descanso breve a las %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>Cómic</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>Cómic - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>Minutos &amp;restantes:</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>Minutos restantes</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>&amp;Mostrar cómic en:</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>Mostrar cómic en</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>&amp;Intervalo del cómic:</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>Intervalo del cómic</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>the dialog has no period to edit</source>
        <translation>el diálogo no tiene ningún período que editar</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>Descansos…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>Un descanso pronto</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>¡La pausa ha terminado!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>Abre las opciones del descanso</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>Una animación en bucle mientras dura el descanso</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>Queda %n minuto</numerusform>
            <numerusform>Quedan %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Queda %n segundo</numerusform>
            <numerusform>Quedan %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Descanso breve</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>Mira algo lejano</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>&amp;Terminar ahora</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>no es una imagen HEIF</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>no hay ninguna imagen en el archivo</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>una cabecera JPEG XL dañada</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>una imagen JPEG XL de un tamaño inesperado</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está incompleto</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>no es una imagen JPEG XL, o está dañada</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 no es un número entero</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 está fuera del intervalo de -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 está fuera del intervalo de -32768 a 32767</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a ruta o archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Formato de archivo no válido</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>El formulario ya se está mostrando; no se puede mostrar como modal</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o por el objeto</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(se denegó al decodificador la llamada al sistema %1)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>una conexión abierta (descriptor %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: el decodificador de imágenes encontró %2 y no lo decodificó</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>un espacio de nombres de usuario sin red</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock (sin escritura, lectura solo de archivos del sistema)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>el filtro de llamadas al sistema</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>Las imágenes se decodifican sin %1, que este sistema no ofrece; los demás límites se mantienen.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>Las imágenes se decodifican con un Landlock anterior a la versión 6, que no impide al decodificador enviar señales a otros procesos ni alcanzar sockets abstractos; en su lugar, el filtro de llamadas al sistema rechaza ambas cosas.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>señal %1, %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>llegó con ella más de un descriptor</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>es demasiado larga</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>la decodificación tardó más de %1 segundos</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>la respuesta del decodificador de imágenes está dañada: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>no se pudo iniciar el decodificador de imágenes: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>el decodificador de imágenes fue terminado (%1), quizá por falta de memoria</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>el decodificador de imágenes se bloqueó (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>el decodificador de imágenes terminó con el código de salida %1 y sin respuesta</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>no se decodificó ninguna imagen</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>%n hilo en ejecución</numerusform>
            <numerusform>%n hilos en ejecución</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(más de %1 bytes; el resto se omite)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>el archivo ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 píxeles superan el límite de %3 megapíxeles</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 píxeles superan el límite de %3 píxeles por lado</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>no es una imagen de un tipo que se muestre aquí</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>el metarchivo es demasiado grande</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>un metarchivo de %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>un metarchivo sin cabecera «placeable», que no indica el tamaño con el que mostrarlo</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>no es un metarchivo</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>Un descanso: una ventana cuenta los minutos hacia atrás, con una animación y, en los últimos minutos, una presentación de tus imágenes.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>Un descanso del temporizador: se anuncia antes, y sus ventanas dejan el teclado a quien esté escribiendo.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>La ventana de descansos: los descansos que llegan solos, y la semana.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>Al iniciar sesión: los descansos activados empiezan de nuevo.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>Solo una de sus opciones a la vez.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>Un descanso breve para los ojos, de su temporizador: su ventana deja el teclado a quien esté escribiendo.</translation>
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
        <translation>no se puede escribir el archivo de configuración %1</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>aviso sonoro no reproducido: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>no es un archivo WAV</translation>
    </message>
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>orden de sonido «%1»</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>un intervalo de temporizador de %1 ms</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>un registro de mapa de bits demasiado corto para su mapa de bits</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>un mapa de bits incrustado con una cabecera de %1 bytes</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>un mapa de bits incrustado de %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>un mapa de bits incrustado que declara %1 colores</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>un mapa de bits incrustado incompleto</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>los registros van más allá del final del archivo</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>un registro de tamaño %1</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>no hay cabecera de metarchivo «placeable»</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>cero unidades por pulgada</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>un rectángulo delimitador vacío</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>una cabecera de metarchivo dañada</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>la biblioteca de metarchivos no pudo iniciarse</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>no se puede abrir el metarchivo</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>el metarchivo está dañado</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>el metarchivo dibuja demasiado</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>no se pudo dibujar el metarchivo</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
</context>
</TS>
