<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>予期しない実行時エラー &apos;%1&apos;:</translation>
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
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>%1 ミリ秒のタイマー間隔</translation>
    </message>
</context>
</TS>
