<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>まもなく休憩</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>休憩まであと %n 秒です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>%n 分延期</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>この休憩をスキップ</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>この休憩はこれ以上延期できません。</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>読み取り可能なファイルではありません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>RIFF AVI ファイルではありません</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>ビデオストリームがありません</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>フレームがありません</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>%1 × %2 のフレーム</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>%1 × %2 ピクセルのフレームは大きすぎます</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>ストリーム形式が破損しています</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>ビットマップヘッダーが破損しています</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>%1 × %2 ピクセルのフレームには対応していません</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>ピクセルあたり %2 ビットの圧縮 &apos;%1&apos; には対応していません</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>上から下に格納された圧縮フレーム</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>ビットフィールドマスクがありません</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>ファイルが途中で切れています</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>%1 バイトのビットマップヘッダーは、どのビットマップにもありません</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>ピクセルあたり %1 ビットのビットマップはありません (1、4、8、16、24、32 のいずれか)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>%1 × %2 ピクセルというありえないサイズ</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>圧縮 %1 とピクセルあたり %2 ビットの組み合わせはありえません</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>上から下に格納されたランレングス圧縮のビットマップは、この形式では許されていません</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>systemd のユーザーマネージャーが要求を実行しませんでした</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>%1 twip のウィンドウサイズ</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>応答が破損しています: 種類 %1 のメッセージに対するこのプロトコルのヘッダーがありません</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>応答が結果のリストではありません: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>コマンドが失敗しました</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>このシステムには Unix ソケットがありません</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>ソケットに %1 という名前は付けられません</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>ソケットがありません: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>%1 に接続できません: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>%1 ミリ秒以内に応答がありません</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>メッセージを送信できませんでした: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>一部だけ送信されました</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>コンポジターが応答せずにソケットを閉じました</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>応答を読み取れませんでした: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>今はしません: 画面がロックされています。</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>今はしません: 応答不可がオンです (通知が保留されています)。</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>今はしません: 応答不可がオンです (通知バナーがオフです)。</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>今はしません: %n 分間だれもコンピューターを使っていません。休憩と同じ長さです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>今はしません: アクティブなウィンドウが全画面表示です (%1)。</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>今はしません: Pausa はすでに開いています。</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>異議なし</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>時間内に応答なし</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>問い合わせできませんでした</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3 ミリ秒)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>開始から %1 ミリ秒: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>休憩を始められます。</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>今はしません: %1 が画面をオンのままにしています (%2)。</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>今はしません: %1 が画面をオンのままにしています。</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>今はしません: プログラムが画面をオンのままにしています (%1)。</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>今はしません: プログラムが画面をオンのままにしています。</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>今はしません: マイクが使用中です。</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>今はしません: マイクが使用中です (%1)。</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>今はしません: 休憩を表示する画面がありません。</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1（名前は時間内に取得できず）</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>What a source said, then a remark of its own.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message numerus="yes">
        <source>idle inhibitors of other users passed over: %n</source>
        <extracomment>In the explanation of the logind inhibitors&apos; answer.</extracomment>
        <translation>
            <numerusform>無視した他のユーザーのアイドル抑止: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>今はしません：設定した時間帯の外です。</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>今はしません：%n 分以内に休憩が来ます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>今はしません：休憩は一時停止中です。</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>画像デコーダーの応答が破損しています: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>応答として成り立っていません</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>長さが正しくないエラー</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>エラー番号 %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>テキストではないエラーの説明</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>種類 %1 の応答</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>%1 バイトの画像ヘッダー</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>%1 × %2 ピクセルの画像</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>形式 %1 のピクセル</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>%2 ピクセルに対して %1 バイトの行</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>負のサイズ</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>ピクセルが添えられていません</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>ピクセルが memfd にありません</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>ピクセルがまだ変更される可能性があります (シール %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%2 × %3 に対してピクセルが %1 バイト</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>%1 × %2 ピクセルに %3 × %4 (1/100 mm) の大きさを与えています</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>予期しない実行時エラー &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: エラー</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>%1 の一覧を取得できません</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>表示スタイル %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>sway がウィンドウを配置しませんでした: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>ウィンドウが %1, %2 にとどまりませんでした</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>自動で来る休憩には systemd のユーザーマネージャーが必要ですが、このセッションにはありません。今すぐの休憩はいつも通り使えます。</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>休憩の間隔(&amp;E)</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>休憩の間隔 (分)</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>分(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>1 時間一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>今すぐ休憩(&amp;B)</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>今週(&amp;W)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>スキップ (休息中)</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>スキップ (作業中)</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>今週の休憩のグラフ</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>今週の休憩 (1 日 1 行)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>再開(&amp;R)</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>休憩はオフです</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>%1 まで一時停止中</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>休憩中です</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>前回の休憩はスキップされました: 作業中でした。</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa は %2 に再度確認します。</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>次の休憩は %1 (あと %n 分)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>まだ予定された休憩はありません</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (%2 分休憩)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>これによる休憩のスキップをしない(&amp;N)</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>%2 以降、%1 が使用中のため休憩はすべてスキップされました。%1 が常に動いている場合でも、休憩を取れるようにできます。</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>%1 の実行中も休憩が来るようになります。</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> 秒</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>しない</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>各休憩の予告(&amp;A)</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>休憩を予告する秒数</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> 分</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>延期する時間(&amp;O)</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>休憩を延期する分数</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>しない</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>最大(&amp;S)</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>回まで連続</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>休憩を連続で延期できる回数</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>延期</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>自分でスキップ</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>systemd のユーザーマネージャーが応答しません。ウィンドウの表示は古いかもしれません。変更は応答を待ちます。</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>ユーザーマネージャーに問い合わせ中…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>休憩の開始時刻</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>から</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>休憩の終了時刻</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>時間帯 (&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>短い休憩の間隔 (&amp;H)</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>短い休憩の間隔（分）</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>分ごと、長さ</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>短い休憩の長さ（秒）</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>短い休憩</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>次の短い休憩は %1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>コミック</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>コミック - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>残り時間 (分)(&amp;R):</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>残り時間 (分)</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>コミック表示開始 (分)(&amp;S):</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>コミック表示開始 (分)</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>コミック間隔 (秒)(&amp;C):</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>コミック間隔 (秒)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>the dialog has no period to edit</source>
        <translation>ダイアログに編集する期間がありません</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>休憩…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>まもなく休憩</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>休憩終了！</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>休憩のオプションを開きます</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>休憩中に繰り返し再生されるアニメーション</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>残り %n 分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>残り %n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>短い休憩</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>ストップウォッチ</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>遠くのものを見てください</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>今すぐ終了(&amp;E)</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>HEIF 画像ではありません</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>ファイルに画像がありません</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>JPEG XL ヘッダーが破損しています</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>予期しないサイズの JPEG XL 画像</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>ファイルが途中で切れています</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>JPEG XL 画像ではないか、破損しています</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 は整数ではありません</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 は -2147483648 から 2147483647 の範囲外です</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 は -32768 から 32767 の範囲外です</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>プロシージャの呼び出し、または引数が不正です</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>オーバーフローしました</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>型が一致しません</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>パス名/ファイル名のアクセス エラーです</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>パスが見つかりません</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>ファイル形式が不正です</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>プロパティの値が不正です</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>フォームは既に表示されています。モーダルで表示できません</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>ピクチャが不正です</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>アプリケーション定義またはオブジェクト定義のエラーです</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(デコーダーはシステムコール %1 を拒否されました)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>開いている接続 (記述子 %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: 画像デコーダーは %2 を検出したため、デコードしませんでした</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>ネットワークのないユーザー名前空間</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock (書き込みなし、システムファイルのみ読み取り)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>システムコールフィルター</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>このシステムには %1 がないため、それなしで画像をデコードします。その他の制限は有効です。</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>バージョン 6 より古い Landlock で画像をデコードします。この Landlock はデコーダーが他のプロセスにシグナルを送ることや抽象ソケットに接続することを防げないため、代わりにシステムコールフィルターが両方を拒否します。</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>シグナル %1、%2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>複数の記述子が添えられていました</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>長すぎます</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>デコードに %1 秒以上かかりました</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>画像デコーダーの応答が破損しています: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>画像デコーダーを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>画像デコーダーが強制終了されました (%1)。メモリ不足の可能性があります</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>画像デコーダーがクラッシュしました (%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>画像デコーダーは応答なしで終了コード %1 で終了しました</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>画像はデコードされていません</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>%n 個の実行中のスレッド</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(%1 バイトを超えています。残りは省略します)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>ファイルが %1 MB を超えています</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 ピクセルは %3 メガピクセルの上限を超えています</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 ピクセルは 1 辺 %3 ピクセルの上限を超えています</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>ここで表示できる種類の画像ではありません</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>メタファイルが大きすぎます</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>%1 × %2 ピクセルのメタファイル</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>配置可能ヘッダーのないメタファイルで、表示するサイズがわかりません</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>メタファイルではありません</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>休憩：ウィンドウが分をカウントダウンし、アニメーションが流れ、最後の数分には画像のスライドショーが表示されます。</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>タイマーによる休憩：最初に予告され、そのウィンドウは入力中の人からキーボードを奪いません。</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>休憩ウィンドウ：自動で来る休憩と、今週の記録。</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>ログイン時：オンになっている休憩を再び開始します。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>オプションは一度に一つだけです。</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>タイマーによる目のための短い休憩：そのウィンドウは入力中の人からキーボードを奪いません。</translation>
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
        <translation>設定ファイル %1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>チャイムを再生できませんでした: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>WAV ファイルではありません</translation>
    </message>
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>サウンドコマンド「%1」</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>%1 ミリ秒のタイマー間隔</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>ビットマップに対して短すぎるビットマップレコード</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>ヘッダーが %1 バイトの埋め込みビットマップ</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>%1 × %2 ピクセルの埋め込みビットマップ</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>%1 色あると称する埋め込みビットマップ</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>途中で切れた埋め込みビットマップ</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>レコードがファイルの終わりを越えています</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>サイズ %1 のレコード</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>配置可能メタファイルヘッダーがありません</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>1 インチあたり 0 単位</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>空の境界ボックス</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>メタファイルヘッダーが破損しています</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>メタファイルライブラリを開始できませんでした</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>メタファイルを開けません</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>メタファイルが破損しています</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>メタファイルの描画量が多すぎます</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>メタファイルを描画できませんでした</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
</context>
</TS>
