<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>Zo meteen een pauze</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>Je pauze begint over %n seconde.</numerusform>
            <numerusform>Je pauze begint over %n seconden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>%n minuut uitstellen</numerusform>
            <numerusform>%n minuten uitstellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Deze pauze overslaan</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>Deze pauze kan niet meer worden uitgesteld.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>geen leesbaar bestand</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan niet worden gelezen</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>geen RIFF AVI-bestand</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>geen videostroom</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>geen frames</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>frame van %1 × %2</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>frames van %1 × %2 pixels zijn te groot</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>beschadigde stroomindeling</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>beschadigde bitmapheader</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>frames van %1 × %2 pixels worden niet ondersteund</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>niet-ondersteunde compressie &apos;%1&apos; bij %2 bits per pixel</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>gecomprimeerde frames van boven naar beneden</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>bitveldmaskers ontbreken</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>het bestand is afgebroken</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>een bitmapheader van %1 bytes, die geen enkele bitmap heeft</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>%1 bits per pixel, wat geen enkele bitmap heeft (1, 4, 8, 16, 24 of 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>een onmogelijke grootte van %1 × %2 pixels</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>compressie %1 met %2 bits per pixel, die niet samengaan</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>een run-length-bitmap van boven naar beneden, wat de indeling niet toestaat</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>de systemd-gebruikersbeheerder deed niet wat gevraagd werd</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>een venstergrootte van %1 twips</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>het antwoord is beschadigd: het heeft geen header van dit protocol voor een bericht van type %1</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>het antwoord is geen lijst van uitkomsten: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>de opdracht is mislukt</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>geen Unix-sockets op dit systeem</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>geen socket mag %1 heten</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>geen socket: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>geen verbinding met %1: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>geen antwoord binnen %1 ms</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>het bericht kon niet worden verzonden: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>gedeeltelijk verzonden</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>de compositor sloot de socket zonder antwoord</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>het antwoord kon niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>Nu niet: het scherm is vergrendeld.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>Nu niet: niet storen staat aan (meldingen worden tegengehouden).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>Nu niet: niet storen staat aan (meldingsbanners staan uit).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>Nu niet: niemand heeft de computer %n minuut gebruikt, zo lang als een pauze.</numerusform>
            <numerusform>Nu niet: niemand heeft de computer %n minuten gebruikt, zo lang als een pauze.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>Nu niet: het actieve venster vult het scherm (%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>Nu niet: Pausa is al geopend.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>geen bezwaar</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>geen antwoord op tijd</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>kon niet worden gevraagd</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3 ms)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>%1 ms na de start: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>een pauze mag nu komen.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>Nu niet: %1 houdt het scherm aan (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>Nu niet: %1 houdt het scherm aan.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>Nu niet: een programma houdt het scherm aan (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>Nu niet: een programma houdt het scherm aan.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>Nu niet: er is een microfoon in gebruik.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>Nu niet: er is een microfoon in gebruik (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>Nu niet: er is geen scherm om een pauze op te tonen.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (naam niet op tijd bekend)</translation>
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
            <numerusform>inactiviteitsremmers van andere gebruikers overgeslagen: %n</numerusform>
            <numerusform>inactiviteitsremmers van andere gebruikers overgeslagen: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>Niet nu: buiten je uren.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>Niet nu: binnen %n minuut komt een pauze.</numerusform>
            <numerusform>Niet nu: binnen %n minuten komt een pauze.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>Niet nu: de pauzes zijn gepauzeerd.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>het antwoord van de afbeeldingsdecoder is beschadigd: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>het is helemaal geen antwoord</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>een fout met de verkeerde lengte</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>foutnummer %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>een foutbeschrijving die geen tekst is</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>een antwoord van soort %1</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>een afbeeldingsheader van %1 bytes</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>een afbeelding van %1 × %2 pixels</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>pixels in indeling %1</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>rijen van %1 bytes voor %2 pixels</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>een negatieve grootte</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>er kwamen geen pixels mee</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>de pixels staan niet in een memfd</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>de pixels kunnen nog veranderen (zegels %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%1 bytes aan pixels voor %2 × %3</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>het geeft %1 × %2 pixels een grootte van %3 × %4 honderdsten van een millimeter</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Onverwachte runtimefout &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: fout</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>%1 kan niet worden weergegeven</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>weergavestijl %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>venster niet geplaatst door sway: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>het venster bleef niet op %1, %2</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>Pauzes</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>Pauzes die vanzelf komen hebben een systemd-gebruikersbeheerder nodig, die deze sessie niet heeft. Een pauze nu werkt zoals altijd.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>Een pauze &amp;elke</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>Minuten tussen pauzes</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>&amp;min</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>Een uur &amp;pauzeren</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>Nu een pauze &amp;nemen</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>Deze &amp;week</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Genomen</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>Overgeslagen, in rust</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>Overgeslagen, bezig</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>Grafiek van de pauzes van deze week</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>De pauzes van deze week, één rij per dag</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Hervatten</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Pauzes staan uit</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>Gepauzeerd tot %1</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>Er loopt nu een pauze</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>De laatste pauze is overgeslagen: u was bezig.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa vraagt het om %2 opnieuw.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>Volgende pauze om %1 (over %n minuut)</numerusform>
            <numerusform>Volgende pauze om %1 (over %n minuten)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>Er is nog geen pauze aan de beurt</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (%2 min gerust)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>Pauzes hierdoor nooit &amp;overslaan</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>Sinds %2 is elke pauze overgeslagen omdat %1 bezig is. Als %1 altijd draait, kunnen pauzes toch komen.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>Pauzes komen ook terwijl %1 draait.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>helemaal niet</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>E&amp;lke pauze aankondigen</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>Seconden dat een pauze vooraf wordt aangekondigd</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>&amp;Uitstellen met</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>Minuten dat een pauze wordt uitgesteld</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>nooit</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>hoo&amp;gstens</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>keer achter elkaar</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>Hoe vaak achter elkaar een pauze mag worden uitgesteld</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Uitgesteld</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>Door jou overgeslagen</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>De systemd-gebruikersbeheerder antwoordt niet. Wat het venster toont is misschien niet actueel, en wijzigingen wachten op hem.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>De gebruikersbeheerder wordt gevraagd…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>Pauzes alleen vanaf</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>tot</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>Pauzes alleen tot</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>op</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>&amp;Alleen van</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>&amp;Korte pauzes elke</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>Minuten tussen korte pauzes</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>min voor</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>Seconden per korte pauze</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>Korte pauzes</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Volgende korte pauze om %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>Strip</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>Strip - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>&amp;Resterende minuten:</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>Resterende minuten</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>&amp;Strip tonen bij:</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>Strip tonen bij</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>Strip&amp;interval:</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>Stripinterval</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>the dialog has no period to edit</source>
        <translation>het dialoogvenster heeft geen periode om te bewerken</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>Pauzes…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>Zo meteen een pauze</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>De pauze is voorbij!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>Opent de opties van de pauze</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animatie</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>Een animatie die tijdens de pauze herhaald wordt</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>Nog %n minuut</numerusform>
            <numerusform>Nog %n minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Nog %n seconde</numerusform>
            <numerusform>Nog %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Korte pauze</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>Kijk naar iets in de verte</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>Nu &amp;beëindigen</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>geen HEIF-afbeelding</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>geen afbeelding in het bestand</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>een beschadigde JPEG XL-header</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>een JPEG XL-afbeelding van een onverwachte grootte</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>het bestand is afgebroken</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>geen JPEG XL-afbeelding, of een beschadigde</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 is geen geheel getal</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 ligt buiten -2147483648 tot 2147483647</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 ligt buiten -32768 tot 32767</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ongeldige procedureaanroep of ongeldig argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Type komt niet overeen</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interne fout</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fout bij toegang tot pad/bestand</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ongeldige bestandsindeling</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ongeldige eigenschapswaarde</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>Formulier wordt al weergegeven; kan niet modaal worden weergegeven</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ongeldige afbeelding</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Door toepassing of object gedefinieerde fout</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(de decoder werd de systeemaanroep %1 geweigerd)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>een open verbinding (descriptor %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: de afbeeldingsdecoder vond %2 en heeft het niet gedecodeerd</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>een gebruikersnaamruimte zonder netwerk</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock (niet schrijven, alleen systeembestanden lezen)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>het systeemaanroepfilter</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>Afbeeldingen worden gedecodeerd zonder %1, dat dit systeem niet biedt; de andere grenzen blijven gelden.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>Afbeeldingen worden gedecodeerd met een Landlock ouder dan versie 6, dat de decoder niet belet andere processen signalen te sturen of abstracte sockets te bereiken; in plaats daarvan weigert het systeemaanroepfilter beide.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>signaal %1, %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>er kwam meer dan één descriptor mee</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>het is te lang</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>het decoderen duurde langer dan %1 seconden</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>het antwoord van de afbeeldingsdecoder is beschadigd: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>de afbeeldingsdecoder kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>de afbeeldingsdecoder werd beëindigd (%1), mogelijk door geheugengebrek</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>de afbeeldingsdecoder is gecrasht (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>de afbeeldingsdecoder stopte met afsluitcode %1 zonder antwoord</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>geen afbeelding gedecodeerd</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>%n actieve thread</numerusform>
            <numerusform>%n actieve threads</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(meer dan %1 bytes; de rest wordt weggelaten)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>het bestand is groter dan %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 pixels is meer dan de grens van %3 megapixel</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 pixels is meer dan de grens van %3 pixels per zijde</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>geen afbeelding van een soort die hier wordt getoond</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>het metabestand is te groot</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>een metabestand van %1 × %2 pixels</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>een metabestand zonder placeable-header, dat geen grootte geeft om het op te tonen</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>geen metabestand</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>Een pauze: een venster telt de minuten af, met een animatie en in de laatste minuten een diavoorstelling van je afbeeldingen.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>Een pauze van de timer: eerst aangekondigd, en de vensters laten het toetsenbord bij wie aan het typen is.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>Het pauzevenster: pauzes die vanzelf komen, en de week.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>Bij het aanmelden: ingeschakelde pauzes beginnen opnieuw.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>Slechts één van de opties tegelijk.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>Een korte pauze voor de ogen, van de eigen timer: het venster laat het toetsenbord bij wie aan het typen is.</translation>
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
        <translation>kan het instellingenbestand %1 niet schrijven</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>signaal niet afgespeeld: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>geen WAV-bestand</translation>
    </message>
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>geluidsopdracht &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>een timerinterval van %1 ms</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>een bitmaprecord te kort voor de bitmap</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>een ingesloten bitmap met een header van %1 bytes</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>een ingesloten bitmap van %1 × %2 pixels</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>een ingesloten bitmap die %1 kleuren opgeeft</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>een afgebroken ingesloten bitmap</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>de records lopen door na het einde van het bestand</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>een record van grootte %1</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>geen placeable-metabestandheader</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>nul eenheden per inch</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>een leeg begrenzingsvak</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>een beschadigde metabestandheader</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>de metabestandbibliotheek kon niet starten</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>het metabestand kan niet worden geopend</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>het metabestand is beschadigd</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>het metabestand tekent te veel</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>het metabestand kon niet worden getekend</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>onvoldoende geheugen</translation>
    </message>
</context>
</TS>
