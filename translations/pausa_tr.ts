<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>Birazdan mola</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>Molanız %n saniye sonra başlıyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>%n dakika ertele</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>Bu molayı atla</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>Bu mola artık ertelenemez.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>böyle bir dosya yok</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>okunabilir bir dosya değil</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>bir RIFF AVI dosyası değil</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>video akışı yok</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>kare yok</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>%1 × %2 boyutunda kare</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>%1 × %2 piksellik kareler çok büyük</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>akış biçimi bozuk</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>bit eşlem başlığı bozuk</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>%1 × %2 piksellik kareler desteklenmiyor</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>piksel başına %2 bitte desteklenmeyen sıkıştırma &apos;%1&apos;</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>yukarıdan aşağıya sıkıştırılmış kareler</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>bit alanı maskeleri eksik</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>dosya yarıda kesilmiş</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>%1 baytlık bir bit eşlem başlığı; hiçbir bit eşlemde böyle bir başlık yok</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>piksel başına %1 bit; hiçbir bit eşlem böyle değildir (1, 4, 8, 16, 24 veya 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>olanaksız bir boyut: %1 × %2 piksel</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>%1 sıkıştırması ile piksel başına %2 bit birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>yukarıdan aşağıya RLE bit eşlem; biçim buna izin vermiyor</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>systemd kullanıcı yöneticisi isteneni yapmadı</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>%1 twip&apos;lik bir pencere boyutu</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>yanıt bozuk: %1 türündeki bir ileti için bu protokolün başlığı yok</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>yanıt bir sonuç listesi değil: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>komut başarısız oldu</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>bu sistemde Unix soketi yok</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>hiçbir soket %1 adını alamaz</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>soket yok: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>%1 ile bağlantı yok: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>%1 ms içinde yanıt yok</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>ileti gönderilemedi: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>kısmen gönderildi</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>bileşikleyici soketi yanıt vermeden kapattı</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>yanıt okunamadı: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>Şimdi değil: ekran kilitli.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>Şimdi değil: Rahatsız Etmeyin açık (bildirimler bekletiliyor).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>Şimdi değil: Rahatsız Etmeyin açık (bildirim afişleri kapalı).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>Şimdi değil: %n dakikadır kimse bilgisayarı kullanmadı; bu bir mola kadar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>Şimdi değil: etkin pencere ekranı kaplıyor (%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>Şimdi değil: Pausa zaten açık.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>itiraz yok</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>zamanında yanıt yok</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>sorulamadı</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3 ms)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>başlangıçtan %1 ms sonra: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>şimdi mola verilebilir.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>Şimdi değil: %1 ekranı açık tutuyor (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>Şimdi değil: %1 ekranı açık tutuyor.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>Şimdi değil: bir program ekranı açık tutuyor (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>Şimdi değil: bir program ekranı açık tutuyor.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>Şimdi değil: bir mikrofon kullanımda.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>Şimdi değil: bir mikrofon kullanımda (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>Şimdi değil: molanın gösterileceği bir ekran yok.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (ad zamanında alınamadı)</translation>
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
            <numerusform>atlanan diğer kullanıcıların boşta kalma engelleri: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>Şimdi değil: saatlerinizin dışında.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>Şimdi değil: %n dakika içinde bir mola geliyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>Şimdi değil: molalar duraklatıldı.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>resim kod çözücüsünün yanıtı bozuk: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>hiç yanıt değil</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>yanlış uzunlukta bir hata</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>hata numarası %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>metin olmayan bir hata açıklaması</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>%1 türünde bir yanıt</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>%1 baytlık bir resim başlığı</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>%1 × %2 piksellik bir resim</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>%1 biçiminde pikseller</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>%2 piksel için %1 baytlık satırlar</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>negatif bir boyut</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>yanında piksel gelmedi</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>pikselleri bir memfd içinde değil</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>pikselleri hâlâ değişebilir (mühürler %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%2 × %3 için %1 bayt piksel</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>%1 × %2 piksele %3 × %4 milimetrenin yüzde biri boyut veriyor</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Beklenmeyen çalışma zamanı hatası &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: hata</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>%1 listelenemiyor</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>gösterme biçimi %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>pencere sway tarafından yerleştirilmedi: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>pencere %1, %2 konumunda kalmadı</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>Molalar</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>Kendiliğinden gelen molalar için bu oturumda bulunmayan bir systemd kullanıcı yöneticisi gerekir. Şimdi mola vermek her zamanki gibi çalışır.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>Mola &amp;ver, her</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>Molalar arası dakika</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>&amp;dk</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>Bir saat d&amp;uraklat</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>Şimdi &amp;mola ver</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>Bu &amp;hafta</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Verilen</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Yarıda kesilen</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>Atlanan, dinlenirken</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>Atlanan, meşgulken</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>Bu haftanın molaları grafiği</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>Bu haftanın molaları, günde bir satır</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Sürdür</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>Molalar kapalı</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>%1 saatine kadar duraklatıldı</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>Şu anda bir mola sürüyor</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>Son mola atlandı: meşguldünüz.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa saat %2&apos;de yeniden soracak.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>Sonraki mola saat %1&apos;de (%n dakika sonra)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>Henüz vakti gelen mola yok</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (%2 dk dinlenildi)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>Bunun için molayı &amp;asla atlama</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>%2 saatinden beri %1 meşgul olduğu için her mola atlandı. %1 sürekli çalışıyorsa molalar yine de gelebilir.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>%1 çalışırken de molalar gelecek.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> sn</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>hiç</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>H&amp;er molayı önceden bildir</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>Molanın kaç saniye önce bildirileceği</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> dk</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>E&amp;rteleme süresi</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>Molanın kaç dakika erteleneceği</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>asla</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>e&amp;n fazla</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>kez üst üste</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>Bir molanın üst üste kaç kez ertelenebileceği</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>Ertelenen</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>Sizin atladığınız</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>systemd kullanıcı yöneticisi yanıt vermiyor. Pencerenin gösterdikleri güncel olmayabilir; değişiklikler onu bekliyor.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>Kullanıcı yöneticisine soruluyor…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>Molalar yalnızca şu saatten</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>ile</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>Molalar yalnızca şu saate kadar</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>günleri</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>&amp;Yalnızca</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>K&amp;ısa molalar her</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>Kısa molalar arasındaki dakika</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>dakikada bir,</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>Her kısa molanın saniyesi</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>sn</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>Kısa molalar</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>Sonraki kısa mola: %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>Çizgi Roman</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>Çizgi Roman - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>&amp;Kalan dakika:</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>Kalan dakika</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>Çizgi romanı &amp;göster:</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>Çizgi romanı göster</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>Çizgi roman &amp;aralığı:</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>Çizgi roman aralığı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>the dialog has no period to edit</source>
        <translation>iletişim kutusunun düzenlenecek bir dönemi yok</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>Molalar…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>Birazdan mola</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>Mola bitti!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>Mola seçeneklerini açar</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animasyon</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>Mola boyunca döngüde oynayan bir animasyon</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>%n dakika kaldı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n saniye kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Kısa mola</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Kronometre</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>Uzaktaki bir şeye bakın</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>Şimdi &amp;bitir</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>bir HEIF resmi değil</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>dosyada resim yok</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>bozuk bir JPEG XL başlığı</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>beklenmeyen boyutta bir JPEG XL resmi</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>dosya yarıda kesilmiş</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>bir JPEG XL resmi değil ya da bozuk</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 bir tam sayı değil</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1, -2147483648 ile 2147483647 aralığının dışında</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1, -32768 ile 32767 aralığının dışında</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Geçersiz yordam çağrısı veya bağımsız değişken</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Taşma</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Bellek yetersiz</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tür uyuşmazlığı</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>İç hata</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Yol/dosya erişim hatası</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Yol bulunamadı</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Geçersiz dosya biçimi</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Geçersiz özellik değeri</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>Form zaten görüntüleniyor; kalıcı olarak gösterilemez</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Geçersiz resim</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Uygulama tanımlı veya nesne tanımlı hata</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(kod çözücüye %1 sistem çağrısı reddedildi)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>açık bir bağlantı (tanımlayıcı %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: resim kod çözücüsü %2 buldu ve kodu çözmedi</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>ağsız bir kullanıcı ad alanı</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock (yazma yok, yalnızca sistem dosyalarını okuma)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>sistem çağrısı süzgeci</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>Resimlerin kodu %1 olmadan çözülüyor, çünkü bu sistem bunu sağlamıyor; diğer sınırlar geçerli.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>Resimlerin kodu 6. sürümden eski bir Landlock ile çözülüyor; bu sürüm kod çözücünün diğer süreçlere sinyal göndermesini ya da soyut soketlere ulaşmasını engellemiyor; bunun yerine ikisini de sistem çağrısı süzgeci reddediyor.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>sinyal %1, %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>yanında birden fazla tanımlayıcı geldi</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>çok uzun</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>kod çözme %1 saniyeden uzun sürdü</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>resim kod çözücüsünün yanıtı bozuk: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>resim kod çözücüsü başlatılamadı: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>resim kod çözücüsü sonlandırıldı (%1), belki bellek yetersizliğinden</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>resim kod çözücüsü çöktü (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>resim kod çözücüsü yanıt vermeden %1 çıkış koduyla sona erdi</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>hiçbir resmin kodu çözülmedi</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>çalışan %n iş parçacığı</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(%1 bayttan fazla; gerisi atlandı)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>dosya %1 MB&apos;tan büyük</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 normal bir dosya değil</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 piksel, %3 megapiksel sınırını aşıyor</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 piksel, kenar başına %3 piksel sınırını aşıyor</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>burada gösterilen türde bir resim değil</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>meta dosya çok büyük</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>%1 × %2 piksellik bir meta dosya</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>yerleştirilebilir başlığı olmayan bir meta dosya; gösterilecek boyutu belirtmiyor</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>bir meta dosya değil</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>Bir mola: bir pencere dakikaları geri sayar, bir animasyonla ve son dakikalarda resimlerinizin bir slayt gösterisiyle.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>Zamanlayıcının molası: önce duyurulur ve pencereleri klavyeyi yazan kişide bırakır.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>Molalar penceresi: kendiliğinden gelen molalar ve hafta.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>Oturum açılırken: açık olan molalar yeniden başlar.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen bağımsız değişken &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>Seçeneklerinden aynı anda yalnızca biri.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>Kendi zamanlayıcısından gözler için kısa bir mola: penceresi klavyeyi yazan kişide bırakır.</translation>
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
        <translation>%1 ayar dosyası yazılamıyor</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>uyarı sesi çalınmadı: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>böyle bir dosya yok</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>bir WAV dosyası değil</translation>
    </message>
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>ses komutu &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>%1 ms&apos;lik bir zamanlayıcı aralığı</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>bit eşlemine göre çok kısa bir bit eşlem kaydı</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>%1 baytlık başlığı olan gömülü bir bit eşlem</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>%1 × %2 piksellik gömülü bir bit eşlem</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>%1 renk olduğunu bildiren gömülü bir bit eşlem</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>yarıda kesilmiş gömülü bir bit eşlem</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>kayıtlar dosyanın sonunu aşıyor</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>%1 boyutunda bir kayıt</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>yerleştirilebilir meta dosya başlığı yok</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>inç başına sıfır birim</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>boş bir sınırlayıcı kutu</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>bozuk bir meta dosya başlığı</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>meta dosya kitaplığı başlatılamadı</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>meta dosya açılamıyor</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>meta dosya bozuk</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>meta dosya çok fazla çizim yapıyor</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>meta dosya çizilemedi</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>bellek yetersiz</translation>
    </message>
</context>
</TS>
