<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>Wkrótce przerwa</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>Przerwa zaczyna się za %n sekundę.</numerusform>
            <numerusform>Przerwa zaczyna się za %n sekundy.</numerusform>
            <numerusform>Przerwa zaczyna się za %n sekund.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>Odłóż o %n minutę</numerusform>
            <numerusform>Odłóż o %n minuty</numerusform>
            <numerusform>Odłóż o %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Pomiń tę przerwę</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>Tej przerwy nie można już odłożyć.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>to nie jest plik do odczytu</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>to nie jest plik RIFF AVI</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>brak strumienia wideo</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>brak klatek</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>klatka o rozmiarze %1 × %2</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>klatki o rozmiarze %1 × %2 px są za duże</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>uszkodzony format strumienia</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>uszkodzony nagłówek mapy bitowej</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>klatki o rozmiarze %1 × %2 px nie są obsługiwane</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>nieobsługiwana kompresja „%1” (bity na piksel: %2)</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>skompresowane klatki zapisane od góry do dołu</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>brak masek pól bitowych</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>plik jest niekompletny</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>nagłówek mapy bitowej o rozmiarze %1 B, jakiego nie ma żadna mapa bitowa</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>bity na piksel: %1, czego nie ma żadna mapa bitowa (1, 4, 8, 16, 24 lub 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>niemożliwy rozmiar %1 × %2 px</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>kompresja %1 przy bitach na piksel: %2 – te wartości do siebie nie pasują</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>mapa bitowa RLE zapisana od góry do dołu, na co format nie pozwala</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>menedżer użytkownika systemd nie wykonał polecenia</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>rozmiar okna: %1 twipów</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>odpowiedź jest uszkodzona: brak nagłówka tego protokołu dla komunikatu typu %1</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>odpowiedź nie jest listą wyników: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>polecenie nie powiodło się</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>brak gniazd uniksowych w tym systemie</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>żadne gniazdo nie może mieć nazwy %1</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>brak gniazda: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>brak połączenia z %1: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>brak odpowiedzi w ciągu %1 ms</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>nie można wysłać komunikatu: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>wysłano tylko część</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>kompozytor zamknął gniazdo bez odpowiedzi</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>nie można odczytać odpowiedzi: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>Nie teraz: ekran jest zablokowany.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>Nie teraz: tryb „Nie przeszkadzać” jest włączony (powiadomienia są wstrzymane).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>Nie teraz: tryb „Nie przeszkadzać” jest włączony (banery powiadomień są wyłączone).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>Nie teraz: nikt nie używał komputera od %n minuty, czyli tyle, ile trwa przerwa.</numerusform>
            <numerusform>Nie teraz: nikt nie używał komputera od %n minut, czyli tyle, ile trwa przerwa.</numerusform>
            <numerusform>Nie teraz: nikt nie używał komputera od %n minut, czyli tyle, ile trwa przerwa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>Nie teraz: aktywne okno wypełnia ekran (%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>Nie teraz: Pausa jest już otwarta.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>brak sprzeciwu</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>brak odpowiedzi na czas</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>nie udało się zapytać</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3 ms)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>%1 ms od startu: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>przerwa może teraz nastąpić.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>Nie teraz: %1 utrzymuje włączony ekran (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>Nie teraz: %1 utrzymuje włączony ekran.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>Nie teraz: program utrzymuje włączony ekran (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>Nie teraz: program utrzymuje włączony ekran.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>Nie teraz: mikrofon jest w użyciu.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>Nie teraz: mikrofon jest w użyciu (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>Nie teraz: nie ma ekranu, na którym można pokazać przerwę.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (nazwa nieustalona na czas)</translation>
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
            <numerusform>pominięte blokady bezczynności innych użytkowników: %n</numerusform>
            <numerusform>pominięte blokady bezczynności innych użytkowników: %n</numerusform>
            <numerusform>pominięte blokady bezczynności innych użytkowników: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>Nie teraz: poza Twoimi godzinami.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>Nie teraz: przerwa przyjdzie w ciągu %n minuty.</numerusform>
            <numerusform>Nie teraz: przerwa przyjdzie w ciągu %n minut.</numerusform>
            <numerusform>Nie teraz: przerwa przyjdzie w ciągu %n minut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>Nie teraz: przerwy są wstrzymane.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>odpowiedź dekodera obrazów jest uszkodzona: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>to w ogóle nie jest odpowiedź</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>błąd o nieprawidłowej długości</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>numer błędu %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>opis błędu, który nie jest tekstem</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>odpowiedź rodzaju %1</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>nagłówek obrazu o rozmiarze %1 B</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>obraz o rozmiarze %1 × %2 px</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>piksele w formacie %1</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>wiersze o długości %1 B na %2 px</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>ujemny rozmiar</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>nie dołączono do niej pikseli</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>jej piksele nie znajdują się w memfd</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>jej piksele mogą się jeszcze zmienić (pieczęcie %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%1 B pikseli na %2 × %3</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>podaje dla %1 × %2 pikseli rozmiar %3 × %4 setnych milimetra</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Nieoczekiwany błąd wykonania &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: błąd</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>nie można wyświetlić zawartości %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>styl wyświetlania %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>sway nie umieścił okna: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>okno nie pozostało w położeniu %1, %2</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>Przerwy</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>Przerwy, które przychodzą same, wymagają menedżera użytkownika systemd, którego ta sesja nie ma. Przerwa teraz działa jak zawsze.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>Przerwa &amp;co</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>Minuty między przerwami</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>&amp;min</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>&amp;Wstrzymaj na godzinę</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>Przerwa &amp;teraz</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>Ten t&amp;ydzień</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Odbyte</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Przerwane</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>Pominięte, odpoczynek</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>Pominięte, zajęty</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>Wykres przerw z tego tygodnia</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>Przerwy z tego tygodnia, jeden wiersz na dzień</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>Wz&amp;nów</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Przerwy są wyłączone</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Wstrzymano do %1</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>Trwa przerwa</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>Ostatnia przerwa została pominięta: byłeś zajęty.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa zapyta ponownie o %2.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>Następna przerwa o %1 (za %n minutę)</numerusform>
            <numerusform>Następna przerwa o %1 (za %n minuty)</numerusform>
            <numerusform>Następna przerwa o %1 (za %n minut)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>Żadna przerwa nie jest jeszcze należna</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (%2 min odpoczynku)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>Nigdy nie &amp;pomijaj przerwy z tego powodu</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>Od %2 każda przerwa została pominięta, ponieważ %1 jest zajęty. Jeśli %1 działa cały czas, przerwy mogą pojawiać się mimo to.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>Przerwy będą się pojawiać, gdy działa %1.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>wcale</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>Z&amp;apowiadaj każdą przerwę</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>Sekundy zapowiedzi przed przerwą</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>&amp;Odkładaj o</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>Minuty, o które odkłada się przerwę</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>na&amp;jwyżej</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>razy z rzędu</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>Ile razy z rzędu można odłożyć przerwę</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Odłożone</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>Pominięte przez ciebie</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>Menedżer użytkownika systemd nie odpowiada. To, co pokazuje okno, może być nieaktualne, a zmiany na niego czekają.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>Pytanie menedżera użytkownika…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>Przerwy tylko od</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>do</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>Przerwy tylko do</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>w</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>Ty&amp;lko od</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>&amp;Krótkie przerwy co</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>Minuty między krótkimi przerwami</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>min przez</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>Sekundy każdej krótkiej przerwy</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>Krótkie przerwy</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Następna krótka przerwa o %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>Komiks</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>Komiks - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>&amp;Pozostałe minuty:</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>Pozostałe minuty</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>Pokaż &amp;komiks od:</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>Pokaż komiks od</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>&amp;Odstęp komiksu:</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>Odstęp komiksu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>the dialog has no period to edit</source>
        <translation>okno dialogowe nie ma okresu do edycji</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>Przerwy…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>Wkrótce przerwa</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>Przerwa dobiegła końca!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>Otwiera opcje przerwy</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>Zapętlona animacja w trakcie przerwy</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>Została %n minuta</numerusform>
            <numerusform>Zostały %n minuty</numerusform>
            <numerusform>Zostało %n minut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Została %n sekunda</numerusform>
            <numerusform>Zostały %n sekundy</numerusform>
            <numerusform>Zostało %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Krótka przerwa</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoper</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>Popatrz na coś daleko</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>&amp;Zakończ teraz</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>to nie jest obraz HEIF</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>w pliku nie ma obrazu</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>uszkodzony nagłówek JPEG XL</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>obraz JPEG XL o nieoczekiwanym rozmiarze</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>plik jest niekompletny</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>to nie jest obraz JPEG XL albo jest uszkodzony</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 wykracza poza zakres od -2147483648 do 2147483647</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 wykracza poza zakres od -32768 do 32767</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Nieprawidłowe wywołanie procedury lub argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typów</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Błąd wewnętrzny</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Błąd dostępu do ścieżki/pliku</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Nie znaleziono ścieżki</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Nieprawidłowy format pliku</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Nieprawidłowa wartość właściwości</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>Formularz jest już wyświetlany; nie można go wyświetlić modalnie</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Nieprawidłowy obraz</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Błąd zdefiniowany przez aplikację lub obiekt</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(dekoderowi odmówiono wywołania systemowego %1)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>otwarte połączenie (deskryptor %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: dekoder obrazów wykrył %2 i nie zdekodował go</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>przestrzeni nazw użytkownika bez sieci</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlocka (bez zapisu, odczyt tylko plików systemowych)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>filtra wywołań systemowych</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>Obrazy są dekodowane bez %1, którego ten system nie zapewnia; pozostałe ograniczenia obowiązują.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>Obrazy są dekodowane z Landlockiem starszym niż wersja 6, który nie powstrzymuje dekodera przed wysyłaniem sygnałów do innych procesów ani przed łączeniem się z gniazdami abstrakcyjnymi; zamiast niego oba odrzuca filtr wywołań systemowych.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>sygnał %1, %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>dołączono do niej więcej niż jeden deskryptor</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>jest za długa</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>dekodowanie trwało dłużej niż %1 s</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>odpowiedź dekodera obrazów jest uszkodzona: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>nie można uruchomić dekodera obrazów: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>dekoder obrazów został zabity (%1), być może z braku pamięci</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>dekoder obrazów uległ awarii (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>dekoder obrazów zakończył działanie z kodem %1 bez odpowiedzi</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>nie zdekodowano obrazu</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>%n działający wątek</numerusform>
            <numerusform>%n działające wątki</numerusform>
            <numerusform>%n działających wątków</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(ponad %1 B; reszta została pominięta)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>plik jest większy niż %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 px przekracza limit %3 Mpx</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 px przekracza limit %3 px na bok</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>to nie jest obraz rodzaju, który można tu pokazać</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>metaplik jest za duży</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>metaplik o rozmiarze %1 × %2 px</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>metaplik bez nagłówka „placeable”, który nie podaje rozmiaru do wyświetlenia</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>to nie jest metaplik</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>Przerwa: okno odlicza minuty, z animacją, a w ostatnich minutach z pokazem Twoich obrazów.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>Przerwa od czasomierza: najpierw zapowiedziana, a jej okna zostawiają klawiaturę temu, kto pisze.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>Okno przerw: przerwy, które przychodzą same, i tydzień.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>Przy logowaniu: włączone przerwy zaczynają się znowu.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>Tylko jedna z jego opcji naraz.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>Krótka przerwa dla oczu od jej czasomierza: jej okno zostawia klawiaturę temu, kto pisze.</translation>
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
        <translation>nie można zapisać pliku ustawień %1</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>nie odtworzono sygnału: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>to nie jest plik WAV</translation>
    </message>
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>polecenie dźwięku „%1”</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>odstęp czasomierza %1 ms</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>rekord mapy bitowej za krótki na swoją mapę bitową</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>osadzona mapa bitowa z nagłówkiem o rozmiarze %1 B</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>osadzona mapa bitowa o rozmiarze %1 × %2 px</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>osadzona mapa bitowa deklarująca liczbę kolorów: %1</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>niekompletna osadzona mapa bitowa</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>rekordy wychodzą poza koniec pliku</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>rekord o rozmiarze %1</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>brak nagłówka metapliku „placeable”</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>zero jednostek na cal</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>pusty prostokąt ograniczający</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>uszkodzony nagłówek metapliku</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>nie można uruchomić biblioteki metaplików</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>nie można otworzyć metapliku</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>metaplik jest uszkodzony</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>metaplik rysuje zbyt wiele</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>nie można narysować metapliku</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
</context>
</TS>
