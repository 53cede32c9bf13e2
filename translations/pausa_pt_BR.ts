<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>Uma pausa em breve</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>Sua pausa começa em %n segundo.</numerusform>
            <numerusform>Sua pausa começa em %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>Adiar %n minuto</numerusform>
            <numerusform>Adiar %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Pular esta pausa</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>Esta pausa não pode mais ser adiada.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>não é um arquivo legível</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>não é um arquivo RIFF AVI</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>não há fluxo de vídeo</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>não há quadros</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>quadro de %1 × %2</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>quadros de %1 × %2 pixels são grandes demais</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>formato de fluxo danificado</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>cabeçalho de bitmap danificado</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>quadros de %1 × %2 pixels não são suportados</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>compactação &apos;%1&apos; não suportada com %2 bits por pixel</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>quadros compactados de cima para baixo</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>máscaras de campos de bits ausentes</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>o arquivo está truncado</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>um cabeçalho de bitmap de %1 bytes, que nenhum bitmap tem</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>%1 bits por pixel, que nenhum bitmap tem (1, 4, 8, 16, 24 ou 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>um tamanho impossível de %1 × %2 pixels</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>compactação %1 com %2 bits por pixel, que não combinam</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>um bitmap RLE de cima para baixo, que o formato não permite</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>o gerenciador de usuário do systemd não fez o que foi pedido</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>um tamanho de janela de %1 twips</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>a resposta está danificada: não tem o cabeçalho deste protocolo para uma mensagem do tipo %1</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>a resposta não é uma lista de resultados: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>o comando falhou</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>não há sockets Unix neste sistema</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>nenhum socket pode se chamar %1</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>não há socket: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>não há conexão com %1: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>nenhuma resposta em %1 ms</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>não foi possível enviar a mensagem: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>enviada só em parte</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>o compositor fechou o socket sem responder</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>não foi possível ler a resposta: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>Agora não: a tela está bloqueada.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>Agora não: “Não perturbe” está ativado (as notificações estão retidas).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>Agora não: “Não perturbe” está ativado (os banners de notificação estão desligados).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>Agora não: ninguém usa o computador há %n minuto, o tempo de uma pausa.</numerusform>
            <numerusform>Agora não: ninguém usa o computador há %n minutos, o tempo de uma pausa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>Agora não: a janela ativa ocupa a tela inteira (%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>Agora não: o Pausa já está aberto.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>nenhuma objeção</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>sem resposta a tempo</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>não foi possível perguntar</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3 ms)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>%1 ms após o início: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>uma pausa pode vir agora.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>Agora não: %1 mantém a tela ligada (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>Agora não: %1 mantém a tela ligada.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>Agora não: um programa mantém a tela ligada (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>Agora não: um programa mantém a tela ligada.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>Agora não: um microfone está em uso.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>Agora não: um microfone está em uso (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>Agora não: não há tela onde mostrar uma pausa.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (nome não obtido a tempo)</translation>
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
            <numerusform>inibidores de inatividade de outros usuários ignorados: %n</numerusform>
            <numerusform>inibidores de inatividade de outros usuários ignorados: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>Agora não: fora do seu horário.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>Agora não: uma pausa vem em %n minuto.</numerusform>
            <numerusform>Agora não: uma pausa vem em %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>Agora não: as pausas estão suspensas.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>a resposta do decodificador de imagens está danificada: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>não é uma resposta</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>um erro de comprimento incorreto</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>número de erro %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>uma descrição de erro que não é texto</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>uma resposta do tipo %1</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>um cabeçalho de imagem de %1 bytes</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>uma imagem de %1 × %2 pixels</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>pixels no formato %1</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>linhas de %1 bytes para %2 pixels</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>um tamanho negativo</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>nenhum pixel veio com ela</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>seus pixels não estão em um memfd</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>seus pixels ainda podem mudar (selos %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%1 bytes de pixels para %2 × %3</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>dá a %1 × %2 pixels um tamanho de %3 × %4 centésimos de milímetro</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Erro inesperado em tempo de execução &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: erro</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>não é possível listar %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>estilo de exibição %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>janela não posicionada pelo sway: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>a janela não ficou em %1, %2</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>Pausas</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>Pausas que vêm sozinhas precisam de um gerenciador de usuário do systemd, que esta sessão não tem. Uma pausa agora funciona como sempre.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>Uma pausa a &amp;cada</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>Minutos entre pausas</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>&amp;min</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>&amp;Pausar por uma hora</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>Fazer uma pausa &amp;agora</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>Esta &amp;semana</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Feitas</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Interrompidas</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>Puladas, em repouso</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>Puladas, ocupado</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>Gráfico das pausas desta semana</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>As pausas desta semana, uma linha por dia</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Retomar</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>As pausas estão desligadas</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Pausado até %1</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>Há uma pausa em andamento</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>A última pausa foi pulada: você estava ocupado.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 O Pausa perguntará de novo às %2.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>Próxima pausa às %1 (em %n minuto)</numerusform>
            <numerusform>Próxima pausa às %1 (em %n minutos)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>Nenhuma pausa prevista ainda</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (%2 min de descanso)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>&amp;Nunca pular pausa por ele</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>Desde %2, toda pausa foi pulada porque %1 está ocupado. Se %1 roda o tempo todo, as pausas podem vir mesmo assim.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>As pausas virão mesmo com %1 em execução.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>não anunciar</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>An&amp;unciar cada pausa com</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>Segundos de antecedência do anúncio da pausa</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>A&amp;diar por</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>Minutos que uma pausa é adiada</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>n&amp;o máximo</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>vezes seguidas</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>Vezes seguidas que uma pausa pode ser adiada</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Adiadas</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>Puladas por você</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>O gerenciador de usuário do systemd não está respondendo. O que a janela mostra pode estar desatualizado, e as mudanças esperam por ele.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>Consultando o gerenciador de usuário…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>Pausas só a partir das</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>às</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>Pausas só até as</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>em</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>S&amp;ó das</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>Pausas cur&amp;tas a cada</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>Minutos entre pausas curtas</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>min por</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>Segundos de cada pausa curta</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>Pausas curtas</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Próxima pausa curta às %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>Quadrinhos</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>Quadrinhos - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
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
        <translation>&amp;Mostrar quadrinhos em:</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>Mostrar quadrinhos em</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>&amp;Intervalo dos quadrinhos:</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>Intervalo dos quadrinhos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>the dialog has no period to edit</source>
        <translation>a caixa de diálogo não tem período para editar</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>Pausas…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>Uma pausa em breve</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>A pausa acabou!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>Abre as opções da pausa</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animação</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>Uma animação em repetição durante a pausa</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>Falta %n minuto</numerusform>
            <numerusform>Faltam %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Falta %n segundo</numerusform>
            <numerusform>Faltam %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Pausa curta</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>Olhe para algo distante</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>&amp;Encerrar agora</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>não é uma imagem HEIF</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>não há imagem no arquivo</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>um cabeçalho JPEG XL danificado</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>uma imagem JPEG XL de tamanho inesperado</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>o arquivo está truncado</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>não é uma imagem JPEG XL, ou está danificada</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 não é um número inteiro</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 está fora do intervalo de -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 está fora do intervalo de -32768 a 32767</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erro interno</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho/arquivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Formato de arquivo inválido</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propriedade inválido</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>O formulário já está sendo exibido; não é possível exibi-lo como modal</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erro definido pelo aplicativo ou pelo objeto</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(a chamada de sistema %1 foi negada ao decodificador)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>uma conexão aberta (descritor %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: o decodificador de imagens encontrou %2 e não a decodificou</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>um espaço de nomes de usuário sem rede</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock (sem escrita, leitura apenas de arquivos do sistema)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>o filtro de chamadas de sistema</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>As imagens são decodificadas sem %1, que este sistema não oferece; os demais limites continuam valendo.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>As imagens são decodificadas com um Landlock anterior à versão 6, que não impede o decodificador de enviar sinais a outros processos nem de alcançar sockets abstratos; em seu lugar, o filtro de chamadas de sistema recusa ambos.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>sinal %1, %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>mais de um descritor veio com ela</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>é longa demais</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>a decodificação levou mais de %1 segundos</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>a resposta do decodificador de imagens está danificada: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>não foi possível iniciar o decodificador de imagens: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>o decodificador de imagens foi encerrado à força (%1), talvez por falta de memória</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>o decodificador de imagens travou (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>o decodificador de imagens terminou com o código de saída %1 e sem resposta</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>nenhuma imagem decodificada</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>%n thread em execução</numerusform>
            <numerusform>%n threads em execução</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(mais de %1 bytes; o restante foi omitido)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>o arquivo tem mais de %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 pixels ultrapassam o limite de %3 megapixels</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 pixels ultrapassam o limite de %3 pixels por lado</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>não é uma imagem de um tipo exibido aqui</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>o metarquivo é grande demais</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>um metarquivo de %1 × %2 pixels</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>um metarquivo sem cabeçalho “placeable”, que não indica o tamanho para exibi-lo</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>não é um metarquivo</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>Uma pausa: uma janela conta os minutos regressivamente, com uma animação e, nos últimos minutos, uma apresentação das suas imagens.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>Uma pausa do temporizador: anunciada antes, e suas janelas deixam o teclado com quem está digitando.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>A janela de pausas: as pausas que vêm sozinhas, e a semana.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>Ao entrar na sessão: as pausas ligadas começam de novo.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>Apenas uma de suas opções por vez.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>Uma pausa curta para os olhos, do seu temporizador: sua janela deixa o teclado com quem está digitando.</translation>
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
        <translation>não é possível gravar o arquivo de configurações %1</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>som de aviso não reproduzido: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>não é um arquivo WAV</translation>
    </message>
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>comando de som &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>um intervalo de temporizador de %1 ms</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>um registro de bitmap curto demais para o seu bitmap</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>um bitmap incorporado com um cabeçalho de %1 bytes</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>um bitmap incorporado de %1 × %2 pixels</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>um bitmap incorporado que declara %1 cores</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>um bitmap incorporado truncado</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>os registros passam do fim do arquivo</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>um registro de tamanho %1</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>não há cabeçalho de metarquivo “placeable”</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>zero unidades por polegada</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>uma caixa delimitadora vazia</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>um cabeçalho de metarquivo danificado</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>a biblioteca de metarquivos não pôde iniciar</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>não é possível abrir o metarquivo</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>o metarquivo está danificado</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>o metarquivo desenha demais</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>não foi possível desenhar o metarquivo</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
</context>
</TS>
