<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>Beklenmeyen çalışma zamanı hatası &apos;%1&apos;:</translation>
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
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>%1 ms&apos;lik bir zamanlayıcı aralığı</translation>
    </message>
</context>
</TS>
