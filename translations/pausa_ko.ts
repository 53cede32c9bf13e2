<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>예기치 않은 런타임 오류 &apos;%1&apos;:</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>%1의 목록을 가져올 수 없습니다</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>만화</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>만화 - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>남은 시간(분)(&amp;R):</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>남은 시간(분)</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>만화 표시 시점(&amp;S):</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>만화 표시 시점</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>만화 간격(&amp;C):</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>만화 간격</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>휴식이 끝났습니다!</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>휴식 옵션을 엽니다</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>휴식하는 동안 반복 재생되는 애니메이션</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>%n분 남음</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1은(는) 정수가 아닙니다</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1은(는) -2147483648에서 2147483647 범위를 벗어납니다</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1은(는) -32768에서 32767 범위를 벗어납니다</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>프로시저 호출 또는 인수가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>오버플로</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>형식이 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>내부 오류</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>경로/파일 액세스 오류</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>경로를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>파일 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>속성 값이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>폼이 이미 표시되어 있으므로 모달로 표시할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>그림이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>응용 프로그램 정의 또는 개체 정의 오류</translation>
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
        <translation>설정 파일 %1에 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>알림음을 재생하지 않았습니다: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>WAV 파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>%1ms의 타이머 간격</translation>
    </message>
</context>
</TS>
