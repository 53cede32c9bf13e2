<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>곧 휴식</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>%n초 후에 휴식이 시작됩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>%n분 미루기</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>이번 휴식 건너뛰기</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>이 휴식은 더 이상 미룰 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>읽을 수 있는 파일이 아닙니다</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>읽을 수 없습니다</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>RIFF AVI 파일이 아닙니다</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>비디오 스트림이 없습니다</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>프레임이 없습니다</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>%1 × %2 크기의 프레임</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>%1 × %2 픽셀 프레임은 너무 큽니다</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>스트림 형식이 손상되었습니다</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>비트맵 헤더가 손상되었습니다</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>%1 × %2 픽셀 프레임은 지원되지 않습니다</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>픽셀당 %2비트의 압축 &apos;%1&apos;은(는) 지원되지 않습니다</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>위에서 아래로 저장된 압축 프레임</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>비트 필드 마스크가 없습니다</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>파일이 중간에 잘렸습니다</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>%1바이트 비트맵 헤더는 어떤 비트맵에도 없습니다</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>픽셀당 %1비트인 비트맵은 없습니다(1, 4, 8, 16, 24 또는 32)</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>불가능한 크기 %1 × %2 픽셀</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>압축 %1과(와) 픽셀당 %2비트는 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>위에서 아래로 저장된 RLE 비트맵은 이 형식에서 허용되지 않습니다</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>systemd 사용자 관리자가 요청을 수행하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>%1twip의 창 크기</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>응답이 손상되었습니다: 종류 %1의 메시지에 대한 이 프로토콜의 헤더가 없습니다</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>응답이 결과 목록이 아닙니다: %1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>명령이 실패했습니다</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>이 시스템에는 Unix 소켓이 없습니다</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>소켓 이름을 %1(으)로 할 수 없습니다</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>소켓이 없습니다: %1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>%1에 연결할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>%1ms 안에 응답이 없습니다</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>메시지를 보낼 수 없습니다: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>일부만 보냈습니다</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>컴포지터가 응답 없이 소켓을 닫았습니다</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>응답을 읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>지금은 안 됩니다: 화면이 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>지금은 안 됩니다: 방해 금지가 켜져 있습니다(알림이 보류됨).</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>지금은 안 됩니다: 방해 금지가 켜져 있습니다(알림 배너가 꺼짐).</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>지금은 안 됩니다: %n분 동안 아무도 컴퓨터를 사용하지 않았습니다. 휴식 시간만큼입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>지금은 안 됩니다: 활성 창이 화면 전체를 채우고 있습니다(%1).</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>지금은 안 됩니다: Pausa가 이미 열려 있습니다.</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>이의 없음</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>제시간에 응답 없음</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>물어볼 수 없음</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1: %2 (%3ms)</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>시작 후 %1ms: %2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>이제 휴식을 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>지금은 안 됩니다: %1이(가) 화면을 켜 두고 있습니다 (%2).</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>지금은 안 됩니다: %1이(가) 화면을 켜 두고 있습니다.</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>지금은 안 됩니다: 프로그램이 화면을 켜 두고 있습니다 (%1).</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>지금은 안 됩니다: 프로그램이 화면을 켜 두고 있습니다.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>지금은 안 됩니다: 마이크가 사용 중입니다.</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>지금은 안 됩니다: 마이크가 사용 중입니다 (%1).</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>지금은 안 됩니다: 휴식을 보여 줄 화면이 없습니다.</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1 (제시간에 이름을 알 수 없음)</translation>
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
            <numerusform>건너뛴 다른 사용자의 유휴 억제: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>지금은 아님: 정한 시간 밖입니다.</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>지금은 아님: %n분 안에 휴식이 옵니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>지금은 아님: 휴식이 일시 중지되었습니다.</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>그림 디코더의 응답이 손상되었습니다: %1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>응답이라고 할 수 없습니다</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>길이가 잘못된 오류</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>오류 번호 %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>텍스트가 아닌 오류 설명</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>종류 %1의 응답</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>%1바이트 그림 헤더</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>%1 × %2 픽셀 그림</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>형식 %1의 픽셀</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>%2픽셀에 대해 %1바이트인 행</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>음수 크기</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>픽셀이 함께 오지 않았습니다</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>픽셀이 memfd에 있지 않습니다</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>픽셀이 아직 바뀔 수 있습니다(봉인 %1)</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%2 × %3에 대해 픽셀 %1바이트</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>%1 × %2 픽셀에 %3 × %4 (1/100 mm) 크기를 지정합니다</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>예기치 않은 런타임 오류 &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1: 오류</translation>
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
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>표시 스타일 %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>sway가 창을 배치하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>창이 %1, %2에 머물지 않았습니다</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>자동으로 오는 휴식에는 systemd 사용자 관리자가 필요하지만 이 세션에는 없습니다. 지금 휴식은 평소처럼 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>휴식 간격(&amp;E)</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>휴식 사이의 분</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>분(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>1시간 일시 중지(&amp;P)</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>지금 휴식(&amp;B)</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>이번 주(&amp;W)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>한 휴식</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>건너뜀, 쉬는 중</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>건너뜀, 바쁨</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>이번 주 휴식 차트</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>이번 주 휴식, 하루에 한 줄</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>다시 시작(&amp;R)</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>휴식이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>%1까지 일시 중지됨</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>지금 휴식 중입니다</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>지난 휴식을 건너뛰었습니다: 바쁘셨습니다.</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa가 %2에 다시 묻습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>다음 휴식 %1 (%n분 후)</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>아직 예정된 휴식이 없습니다</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1 (%2분 쉼)</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>이 프로그램 때문에 휴식을 건너뛰지 않음(&amp;N)</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>%2 이후 %1이(가) 사용 중이어서 모든 휴식을 건너뛰었습니다. %1이(가) 항상 실행된다면 그래도 휴식이 오도록 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>%1이(가) 실행 중에도 휴식이 옵니다.</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation>초</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>안 함</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>휴식 미리 알림(&amp;A)</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>휴식을 미리 알리는 초</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation>분</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>미루는 시간(&amp;O)</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>휴식을 미루는 분</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>안 함</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>최대(&amp;S)</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>번 연속</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>휴식을 연속으로 미룰 수 있는 횟수</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>미룸</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>직접 건너뜀</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>systemd 사용자 관리자가 응답하지 않습니다. 창에 보이는 내용이 최신이 아닐 수 있으며, 변경 사항은 응답을 기다립니다.</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>사용자 관리자에게 묻는 중…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>휴식 시작 시각</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>부터</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>휴식 끝 시각</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>요일</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>시간대 (&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>짧은 휴식 간격 (&amp;H)</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>짧은 휴식 사이의 분</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>분마다, 길이</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>짧은 휴식 한 번의 초</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>초</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>짧은 휴식</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>다음 짧은 휴식: %1</translation>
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
    <message>
        <source>the dialog has no period to edit</source>
        <translation>대화 상자에 편집할 기간이 없습니다</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>휴식…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>곧 휴식</translation>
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
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n초 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>짧은 휴식</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>스톱워치</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>먼 곳을 바라보세요</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>지금 끝내기(&amp;E)</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>HEIF 그림이 아닙니다</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>파일에 그림이 없습니다</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>JPEG XL 헤더가 손상되었습니다</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>예상하지 못한 크기의 JPEG XL 그림</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>파일이 중간에 잘렸습니다</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>JPEG XL 그림이 아니거나 손상되었습니다</translation>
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
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>(디코더에 시스템 호출 %1이(가) 거부되었습니다)</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>열린 연결(기술자 %1)</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1: 그림 디코더가 %2을(를) 발견하여 디코딩하지 않았습니다</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>네트워크 없는 사용자 네임스페이스</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock(쓰기 없음, 시스템 파일만 읽기)</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>시스템 호출 필터</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>이 시스템에서 %1을(를) 제공하지 않아 그것 없이 그림을 디코딩합니다. 다른 제한은 그대로 적용됩니다.</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>버전 6보다 오래된 Landlock으로 그림을 디코딩합니다. 이 Landlock은 디코더가 다른 프로세스에 시그널을 보내거나 추상 소켓에 접근하는 것을 막지 못하므로, 대신 시스템 호출 필터가 둘 다 거부합니다.</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>시그널 %1, %2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>기술자가 둘 이상 함께 왔습니다</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>너무 깁니다</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>디코딩에 %1초보다 오래 걸렸습니다</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>그림 디코더의 응답이 손상되었습니다: %1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>그림 디코더를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>그림 디코더가 강제 종료되었습니다(%1). 메모리가 부족했을 수 있습니다</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>그림 디코더가 비정상 종료되었습니다(%1)</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>그림 디코더가 응답 없이 종료 코드 %1(으)로 끝났습니다</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>디코딩된 그림이 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>실행 중인 스레드 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>(%1바이트 초과, 나머지는 생략합니다)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>파일이 %1MB보다 큽니다</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1은(는) 일반 파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 픽셀은 %3메가픽셀 제한을 넘습니다</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 픽셀은 한 변 %3픽셀 제한을 넘습니다</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>여기서 보여 줄 수 있는 종류의 그림이 아닙니다</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>메타파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>%1 × %2 픽셀 메타파일</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>배치 가능 헤더가 없는 메타파일이라 보여 줄 크기를 알 수 없습니다</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>메타파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>휴식: 창이 남은 분을 세고, 애니메이션이 나오며, 마지막 몇 분에는 사진 슬라이드쇼가 나옵니다.</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>타이머 휴식: 먼저 알리고, 그 창은 입력 중인 사람에게서 키보드를 빼앗지 않습니다.</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>휴식 창: 자동으로 오는 휴식과 이번 주 기록.</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>로그인할 때: 켜져 있는 휴식을 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예상치 못한 인수 &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>옵션은 한 번에 하나만 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>타이머가 가져오는 눈을 위한 짧은 휴식: 그 창은 입력 중인 사람에게서 키보드를 빼앗지 않습니다.</translation>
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
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>소리 명령 &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>%1ms의 타이머 간격</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>비트맵에 비해 너무 짧은 비트맵 레코드</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>헤더가 %1바이트인 포함된 비트맵</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>%1 × %2 픽셀의 포함된 비트맵</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>색이 %1개라고 주장하는 포함된 비트맵</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>중간에 잘린 포함된 비트맵</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>레코드가 파일 끝을 넘어갑니다</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>크기가 %1인 레코드</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>배치 가능 메타파일 헤더가 없습니다</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>인치당 0단위</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>빈 경계 상자</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>메타파일 헤더가 손상되었습니다</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>메타파일 라이브러리를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>메타파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>메타파일이 손상되었습니다</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>메타파일이 너무 많이 그립니다</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>메타파일을 그릴 수 없습니다</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
</context>
</TS>
