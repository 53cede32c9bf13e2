<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Announcement</name>
    <message>
        <source>A break soon</source>
        <translation>即将休息</translation>
    </message>
    <message numerus="yes">
        <source>Your break begins in %n seconds.</source>
        <translation>
            <numerusform>休息将在 %n 秒后开始。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <extracomment>a button: puts the break off by this many minutes</extracomment>
        <translation>
            <numerusform>推迟 %n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip This Break</source>
        <translation>跳过这次休息</translation>
    </message>
    <message>
        <source>This break can be put off no more.</source>
        <translation>这次休息不能再推迟了。</translation>
    </message>
</context>
<context>
    <name>AviReader</name>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>not a readable file</source>
        <translation>不是可读的文件</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>不是 RIFF AVI 文件</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>没有视频流</translation>
    </message>
    <message>
        <source>no frames</source>
        <translation>没有帧</translation>
    </message>
    <message>
        <source>frame of %1 × %2</source>
        <translation>%1 × %2 的帧</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are too large</source>
        <translation>%1 × %2 像素的帧太大</translation>
    </message>
    <message>
        <source>damaged stream format</source>
        <translation>流格式已损坏</translation>
    </message>
    <message>
        <source>damaged bitmap header</source>
        <translation>位图标头已损坏</translation>
    </message>
    <message>
        <source>frames of %1 × %2 pixels are not supported</source>
        <translation>不支持 %1 × %2 像素的帧</translation>
    </message>
    <message>
        <source>unsupported compression &apos;%1&apos; at %2 bits per pixel</source>
        <translation>不支持每像素 %2 位的压缩“%1”</translation>
    </message>
    <message>
        <source>top-down compressed frames</source>
        <translation>自上而下存储的压缩帧</translation>
    </message>
    <message>
        <source>missing bit-field masks</source>
        <translation>缺少位域掩码</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>the file is cut short</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <source>a bitmap header of %1 bytes, which no bitmap has</source>
        <translation>%1 字节的位图标头，没有任何位图是这样的</translation>
    </message>
    <message>
        <source>%1 bits a pixel, which no bitmap has (1, 4, 8, 16, 24 or 32)</source>
        <translation>每像素 %1 位，没有任何位图是这样的（1、4、8、16、24 或 32）</translation>
    </message>
    <message>
        <source>an impossible size of %1 × %2 pixels</source>
        <translation>不可能的尺寸 %1 × %2 像素</translation>
    </message>
    <message>
        <source>compression %1 with %2 bits a pixel, which do not go together</source>
        <translation>压缩方式 %1 与每像素 %2 位不能同时使用</translation>
    </message>
    <message>
        <source>a top-down run-length bitmap, which the format does not allow</source>
        <translation>自上而下存储的 RLE 位图，该格式不允许这样</translation>
    </message>
</context>
<context>
    <name>BreakSchedule</name>
    <message>
        <source>the systemd user manager did not do what was asked</source>
        <translation>systemd 用户管理器未执行所请求的操作</translation>
    </message>
</context>
<context>
    <name>ComicPlacement</name>
    <message>
        <source>a window size of %1 twips</source>
        <translation>%1 缇的窗口尺寸</translation>
    </message>
</context>
<context>
    <name>CompositorIpc</name>
    <message>
        <source>the answer is damaged: it has no header of this protocol for a message of type %1</source>
        <translation>回应已损坏：没有此协议中类型为 %1 的消息的标头</translation>
    </message>
    <message>
        <source>the answer is no list of outcomes: %1</source>
        <translation>回应不是结果列表：%1</translation>
    </message>
    <message>
        <source>the command failed</source>
        <translation>命令失败</translation>
    </message>
</context>
<context>
    <name>CompositorSocket</name>
    <message>
        <source>no Unix sockets on this system</source>
        <translation>此系统没有 Unix 套接字</translation>
    </message>
    <message>
        <source>no socket may be named %1</source>
        <translation>套接字不能命名为 %1</translation>
    </message>
    <message>
        <source>no socket: %1</source>
        <translation>没有套接字：%1</translation>
    </message>
    <message>
        <source>no connection to %1: %2</source>
        <translation>无法连接到 %1：%2</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>%1 毫秒内没有回应</translation>
    </message>
    <message>
        <source>the message could not be sent: %1</source>
        <translation>无法发送消息：%1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>仅发送了一部分</translation>
    </message>
    <message>
        <source>the compositor closed the socket without an answer</source>
        <translation>合成器未回应就关闭了套接字</translation>
    </message>
    <message>
        <source>the answer could not be read: %1</source>
        <translation>无法读取回应：%1</translation>
    </message>
</context>
<context>
    <name>Condition</name>
    <message>
        <source>Not now: the screen is locked.</source>
        <translation>现在不行：屏幕已锁定。</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notifications are held back).</source>
        <translation>现在不行：勿扰模式已开启（通知被暂缓）。</translation>
    </message>
    <message>
        <source>Not now: do not disturb is on (notification banners are off).</source>
        <translation>现在不行：勿扰模式已开启（通知横幅已关闭）。</translation>
    </message>
    <message numerus="yes">
        <source>Not now: nobody has used the computer for %n minutes, as long as a break.</source>
        <translation>
            <numerusform>现在不行：已有 %n 分钟无人使用计算机，相当于一次休息的时长。</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: the active window fills the screen (%1).</source>
        <translation>现在不行：活动窗口占满了屏幕（%1）。</translation>
    </message>
    <message>
        <source>Not now: Pausa is already open.</source>
        <translation>现在不行：Pausa 已经打开。</translation>
    </message>
    <message>
        <source>no objection</source>
        <translation>无异议</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>未及时应答</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>无法询问</translation>
    </message>
    <message>
        <source>%1: %2 (%3 ms)</source>
        <extracomment>One source the condition asked: its name, what it said, the milliseconds it took.</extracomment>
        <translation>%1：%2（%3 毫秒）</translation>
    </message>
    <message>
        <source>%1 ms after the start: %2</source>
        <extracomment>The condition&apos;s answer: the milliseconds since it started, then the answer.</extracomment>
        <translation>启动后 %1 毫秒：%2</translation>
    </message>
    <message>
        <source>a break may come now.</source>
        <translation>现在可以开始休息。</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on (%2).</source>
        <translation>现在不行：%1 正在保持屏幕常亮（%2）。</translation>
    </message>
    <message>
        <source>Not now: %1 keeps the screen on.</source>
        <translation>现在不行：%1 正在保持屏幕常亮。</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on (%1).</source>
        <translation>现在不行：有程序正在保持屏幕常亮（%1）。</translation>
    </message>
    <message>
        <source>Not now: a program keeps the screen on.</source>
        <translation>现在不行：有程序正在保持屏幕常亮。</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use.</source>
        <translation>现在不行：麦克风正在使用中。</translation>
    </message>
    <message>
        <source>Not now: a microphone is in use (%1).</source>
        <translation>现在不行：麦克风正在使用中（%1）。</translation>
    </message>
    <message>
        <source>Not now: there is no display to show a break on.</source>
        <translation>现在不行：没有可以显示休息的屏幕。</translation>
    </message>
    <message>
        <source>%1 (named not in time)</source>
        <extracomment>A source knew of an objection but not yet who made it when the time ran out.</extracomment>
        <translation>%1（未能及时获得名称）</translation>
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
            <numerusform>已跳过的其他用户的空闲抑制：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: outside your hours.</source>
        <translation>现在不行：不在你设定的时间内。</translation>
    </message>
    <message numerus="yes">
        <source>Not now: a rest break comes within %n minutes.</source>
        <translation>
            <numerusform>现在不行：%n 分钟内会有休息。</numerusform>
        </translation>
    </message>
    <message>
        <source>Not now: breaks are paused.</source>
        <translation>现在不行：休息已暂停。</translation>
    </message>
</context>
<context>
    <name>DecoderReply</name>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>图片解码器的回应已损坏：%1</translation>
    </message>
    <message>
        <source>it is no answer at all</source>
        <translation>根本不是回应</translation>
    </message>
    <message>
        <source>an error of the wrong length</source>
        <translation>长度错误的错误信息</translation>
    </message>
    <message>
        <source>error number %1</source>
        <translation>错误号 %1</translation>
    </message>
    <message>
        <source>an error description that is not text</source>
        <translation>不是文本的错误描述</translation>
    </message>
    <message>
        <source>an answer of kind %1</source>
        <translation>类型为 %1 的回应</translation>
    </message>
    <message>
        <source>a picture header of %1 bytes</source>
        <translation>%1 字节的图片标头</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels</source>
        <translation>%1 × %2 像素的图片</translation>
    </message>
    <message>
        <source>pixels of format %1</source>
        <translation>格式为 %1 的像素</translation>
    </message>
    <message>
        <source>rows of %1 bytes for %2 pixels</source>
        <translation>%2 像素对应 %1 字节的行</translation>
    </message>
    <message>
        <source>a negative size</source>
        <translation>负的尺寸</translation>
    </message>
    <message>
        <source>no pixels came with it</source>
        <translation>没有附带像素</translation>
    </message>
    <message>
        <source>its pixels are not in a memfd</source>
        <translation>其像素不在 memfd 中</translation>
    </message>
    <message>
        <source>its pixels may still change (seals %1)</source>
        <translation>其像素仍可能改变（封印 %1）</translation>
    </message>
    <message>
        <source>%1 bytes of pixels for %2 × %3</source>
        <translation>%2 × %3 对应 %1 字节像素</translation>
    </message>
    <message>
        <source>it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre</source>
        <translation>它给 %1 × %2 像素的大小为 %3 × %4 百分之一毫米</translation>
    </message>
</context>
<context>
    <name>ErrorPath</name>
    <message>
        <source>Unexpected Runtime Error &apos;%1&apos;:</source>
        <translation>意外的运行时错误 &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>%1: error</source>
        <translation>%1：错误</translation>
    </message>
</context>
<context>
    <name>FileListBox</name>
    <message>
        <source>%1 cannot be listed</source>
        <translation>无法列出 %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>show style %1</source>
        <translation>显示样式 %1</translation>
    </message>
</context>
<context>
    <name>FormWindow</name>
    <message>
        <source>window not placed by sway: %1</source>
        <translation>sway 未放置窗口：%1</translation>
    </message>
    <message>
        <source>the window did not stay at %1, %2</source>
        <translation>窗口没有停留在 %1, %2</translation>
    </message>
</context>
<context>
    <name>FrmBreaks</name>
    <message>
        <source>Breaks</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Breaks that come by themselves need a systemd user manager, which this session does not have. A break taken now works as always.</source>
        <translation>自动到来的休息需要 systemd 用户管理器，而此会话没有。现在休息照常可用。</translation>
    </message>
    <message>
        <source>Take a break &amp;every</source>
        <translation>休息间隔(&amp;E)</translation>
    </message>
    <message>
        <source>Minutes between breaks</source>
        <translation>两次休息之间的分钟数</translation>
    </message>
    <message>
        <source>&amp;min</source>
        <extracomment>after the number of minutes between breaks: an abbreviation, so that it fits any number; its access key goes to that number</extracomment>
        <translation>分钟(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Pause for an Hour</source>
        <translation>暂停一小时(&amp;P)</translation>
    </message>
    <message>
        <source>Take a &amp;Break Now</source>
        <translation>立即休息(&amp;B)</translation>
    </message>
    <message>
        <source>This &amp;week</source>
        <translation>本周(&amp;W)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>已休息</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>提前结束</translation>
    </message>
    <message>
        <source>Skipped, resting</source>
        <translation>已跳过，在休息</translation>
    </message>
    <message>
        <source>Skipped, busy</source>
        <translation>已跳过，忙碌</translation>
    </message>
    <message>
        <source>Chart of this week&apos;s breaks</source>
        <translation>本周休息图表</translation>
    </message>
    <message>
        <source>This week&apos;s breaks, one row a day</source>
        <translation>本周休息，每天一行</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>Breaks are off</source>
        <translation>休息已关闭</translation>
    </message>
    <message>
        <source>Paused until %1</source>
        <translation>暂停至 %1</translation>
    </message>
    <message>
        <source>A break is on now</source>
        <translation>正在休息</translation>
    </message>
    <message>
        <source>The last break was skipped: you were busy.</source>
        <translation>上次休息已跳过：您当时很忙。</translation>
    </message>
    <message>
        <source>%1 Pausa asks again at %2.</source>
        <translation>%1 Pausa 将在 %2 再次询问。</translation>
    </message>
    <message numerus="yes">
        <source>Next break at %1 (in %n minutes)</source>
        <translation>
            <numerusform>下次休息在 %1（%n 分钟后）</numerusform>
        </translation>
    </message>
    <message>
        <source>No break is due yet</source>
        <translation>还没有到期的休息</translation>
    </message>
    <message>
        <source>%1 (%2 min rested)</source>
        <translation>%1（休息了 %2 分钟）</translation>
    </message>
    <message>
        <source>&amp;Never Skip a Break for It</source>
        <translation>不再因它跳过休息(&amp;N)</translation>
    </message>
    <message>
        <source>Every break since %2 has been skipped because %1 is busy. If %1 runs all the time, breaks can come over it.</source>
        <extracomment>%1 is a program as the skips name it, %2 a time of day</extracomment>
        <translation>自 %2 起，因 %1 正忙，每次休息都被跳过。如果 %1 一直运行，可以让休息照常到来。</translation>
    </message>
    <message>
        <source>Breaks will come while %1 runs.</source>
        <translation>%1 运行时也会照常休息。</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>after a number of seconds</extracomment>
        <translation> 秒</translation>
    </message>
    <message>
        <source>not at all</source>
        <extracomment>the number of seconds a break is announced ahead, where it is 0</extracomment>
        <translation>不预告</translation>
    </message>
    <message>
        <source>&amp;Announce each break</source>
        <translation>每次休息提前预告(&amp;A)</translation>
    </message>
    <message>
        <source>Seconds a break is announced ahead</source>
        <translation>休息提前预告的秒数</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>after a number of minutes</extracomment>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>P&amp;ostpone by</source>
        <translation>推迟(&amp;O)</translation>
    </message>
    <message>
        <source>Minutes a postponement puts a break off</source>
        <translation>每次推迟休息的分钟数</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>how many times in a row a break may be put off, where it is 0</extracomment>
        <translation>从不</translation>
    </message>
    <message>
        <source>at mo&amp;st</source>
        <translation>最多(&amp;S)</translation>
    </message>
    <message>
        <source>times in a row</source>
        <extracomment>after the number of times a break may be put off</extracomment>
        <translation>次（连续）</translation>
    </message>
    <message>
        <source>Times in a row a break may be put off</source>
        <translation>一次休息可连续推迟的次数</translation>
    </message>
    <message>
        <source>Postponed</source>
        <translation>已推迟</translation>
    </message>
    <message>
        <source>Skipped by you</source>
        <translation>你跳过的</translation>
    </message>
    <message>
        <source>The systemd user manager is not answering. What the window shows may be out of date, and changes wait for it.</source>
        <translation>systemd 用户管理器没有应答。窗口显示的内容可能已过时，更改会等待它。</translation>
    </message>
    <message>
        <source>Asking the user manager…</source>
        <translation>正在询问用户管理器…</translation>
    </message>
    <message>
        <source>Breaks only from</source>
        <translation>休息仅从</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>between the two times of day breaks may come in</extracomment>
        <translation>至</translation>
    </message>
    <message>
        <source>Breaks only until</source>
        <translation>休息仅到</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>before the days breaks may come on</extracomment>
        <translation>于</translation>
    </message>
    <message>
        <source>Only &amp;from</source>
        <translation>仅在 (&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;hort breaks every</source>
        <translation>短暂休息每隔 (&amp;H)</translation>
    </message>
    <message>
        <source>Minutes between short breaks</source>
        <translation>短暂休息之间的分钟数</translation>
    </message>
    <message>
        <source>min for</source>
        <extracomment>between the minutes between short breaks and the seconds each lasts</extracomment>
        <translation>分钟，每次</translation>
    </message>
    <message>
        <source>Seconds each short break lasts</source>
        <translation>每次短暂休息的秒数</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>after the seconds each short break lasts</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Short breaks</source>
        <translation>短暂休息</translation>
    </message>
    <message>
        <source>Next short break at %1</source>
        <extracomment>%1 is a time of day</extracomment>
        <translation>下次短暂休息：%1</translation>
    </message>
</context>
<context>
    <name>FrmComic</name>
    <message>
        <source>Comic</source>
        <translation>漫画</translation>
    </message>
    <message>
        <source>Comic - %1</source>
        <translation>漫画 - %1</translation>
    </message>
</context>
<context>
    <name>FrmDialog</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Minutes &amp;Remaining:</source>
        <translation>剩余分钟数(&amp;R):</translation>
    </message>
    <message>
        <source>Minutes Remaining</source>
        <translation>剩余分钟数</translation>
    </message>
    <message>
        <source>&amp;Show Comic At:</source>
        <translation>漫画显示时间(&amp;S):</translation>
    </message>
    <message>
        <source>Show Comic At</source>
        <translation>漫画显示时间</translation>
    </message>
    <message>
        <source>&amp;Comic Interval:</source>
        <translation>漫画间隔(&amp;C):</translation>
    </message>
    <message>
        <source>Comic Interval</source>
        <translation>漫画间隔</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>the dialog has no period to edit</source>
        <translation>对话框没有可编辑的时段</translation>
    </message>
    <message>
        <source>Breaks…</source>
        <extracomment>opens the window of the breaks that come by themselves</extracomment>
        <translation>休息…</translation>
    </message>
</context>
<context>
    <name>FrmHeadsUp</name>
    <message>
        <source>A break soon</source>
        <translation>即将休息</translation>
    </message>
</context>
<context>
    <name>FrmPausa</name>
    <message>
        <source>Pausa Is Over!</source>
        <translation>休息结束！</translation>
    </message>
    <message>
        <source>Opens the options of the rest period</source>
        <translation>打开休息时段的选项</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>A looping animation while the rest period runs</source>
        <translation>休息期间循环播放的动画</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes Remaining</source>
        <translation>
            <numerusform>剩余 %n 分钟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmShort</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>还剩 %n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>短暂休息</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>秒表</translation>
    </message>
    <message>
        <source>Look at something far away</source>
        <translation>看看远处的东西</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>立即结束(&amp;E)</translation>
    </message>
</context>
<context>
    <name>ModernFormats</name>
    <message>
        <source>not a HEIF picture</source>
        <translation>不是 HEIF 图片</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>文件中没有图片</translation>
    </message>
    <message>
        <source>a damaged JPEG XL header</source>
        <translation>JPEG XL 标头已损坏</translation>
    </message>
    <message>
        <source>a JPEG XL picture of an unexpected size</source>
        <translation>尺寸异常的 JPEG XL 图片</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <source>not a JPEG XL picture, or a damaged one</source>
        <translation>不是 JPEG XL 图片，或已损坏</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 不是整数</translation>
    </message>
    <message>
        <source>%1 lies outside -2147483648 to 2147483647</source>
        <translation>%1 超出 -2147483648 到 2147483647 的范围</translation>
    </message>
    <message>
        <source>%1 lies outside -32768 to 32767</source>
        <translation>%1 超出 -32768 到 32767 的范围</translation>
    </message>
</context>
<context>
    <name>PausaError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>无效的过程调用或参数</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>类型不匹配</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>文件未找到</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>路径/文件访问错误</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>路径未找到</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>无效的文件格式</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>无效的属性值</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>窗体已显示，不能以模式方式显示</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>无效的图片</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>应用程序定义或对象定义的错误</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>(the decoder was refused the system call %1)</source>
        <translation>（解码器被拒绝了系统调用 %1）</translation>
    </message>
    <message>
        <source>a connection open (descriptor %1)</source>
        <translation>一个打开的连接（描述符 %1）</translation>
    </message>
    <message>
        <source>%1: the picture decoder found %2 and did not decode it</source>
        <translation>%1：图片解码器发现了%2，因此没有解码</translation>
    </message>
    <message>
        <source>a user namespace without network</source>
        <translation>无网络的用户命名空间</translation>
    </message>
    <message>
        <source>Landlock (no writing, reading only system files)</source>
        <translation>Landlock（禁止写入，只读取系统文件）</translation>
    </message>
    <message>
        <source>the system-call filter</source>
        <translation>系统调用过滤器</translation>
    </message>
    <message>
        <source>Pictures are decoded without %1, which this system does not provide; the other limits hold.</source>
        <translation>由于本系统不提供%1，图片在没有它的情况下解码；其他限制仍然有效。</translation>
    </message>
    <message>
        <source>Pictures are decoded with a Landlock older than version 6, which does not keep the decoder from signalling other processes or reaching abstract sockets; the system-call filter refuses both instead.</source>
        <translation>图片使用低于版本 6 的 Landlock 解码，它无法阻止解码器向其他进程发送信号或访问抽象套接字；改由系统调用过滤器拒绝这两者。</translation>
    </message>
    <message>
        <source>signal %1, %2</source>
        <translation>信号 %1，%2</translation>
    </message>
    <message>
        <source>more than one descriptor came with it</source>
        <translation>附带了不止一个描述符</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>太长</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds to decode</source>
        <translation>解码耗时超过 %1 秒</translation>
    </message>
    <message>
        <source>the picture decoder&apos;s answer is damaged: %1</source>
        <translation>图片解码器的回应已损坏：%1</translation>
    </message>
    <message>
        <source>the picture decoder could not be started: %1</source>
        <translation>无法启动图片解码器：%1</translation>
    </message>
    <message>
        <source>the picture decoder was killed (%1), perhaps for want of memory</source>
        <translation>图片解码器被终止（%1），可能是内存不足</translation>
    </message>
    <message>
        <source>the picture decoder crashed (%1)</source>
        <translation>图片解码器崩溃（%1）</translation>
    </message>
    <message>
        <source>the picture decoder ended with exit code %1 and no answer</source>
        <translation>图片解码器以退出码 %1 结束，没有回应</translation>
    </message>
    <message>
        <source>no picture decoded</source>
        <translation>没有解码任何图片</translation>
    </message>
    <message numerus="yes">
        <source>%n threads running</source>
        <translation>
            <numerusform>%n 个正在运行的线程</numerusform>
        </translation>
    </message>
    <message>
        <source>(more than %1 bytes; the rest is left out)</source>
        <translation>（超过 %1 字节；其余部分已省略）</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>文件大于 %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 不是普通文件</translation>
    </message>
</context>
<context>
    <name>PictureLimits</name>
    <message>
        <source>%1 × %2 pixels is more than the %3-megapixel limit</source>
        <translation>%1 × %2 像素超过了 %3 百万像素的上限</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is more than the limit of %3 pixels a side</source>
        <translation>%1 × %2 像素超过了每边 %3 像素的上限</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>not a picture of a kind shown here</source>
        <translation>不是此处可显示的图片类型</translation>
    </message>
    <message>
        <source>the metafile is too large</source>
        <translation>图元文件太大</translation>
    </message>
    <message>
        <source>a metafile of %1 × %2 pixels</source>
        <translation>%1 × %2 像素的图元文件</translation>
    </message>
    <message>
        <source>a metafile without a placeable header, which gives no size to show it at</source>
        <translation>没有可放置标头的图元文件，无法得知显示尺寸</translation>
    </message>
    <message>
        <source>not a metafile</source>
        <translation>不是图元文件</translation>
    </message>
</context>
<context>
    <name>ProgramMode</name>
    <message>
        <source>A rest break: a window counts the minutes down, with an animation and, in the last minutes, a slideshow of your pictures.</source>
        <translation>休息：一个窗口倒数分钟，播放动画，并在最后几分钟放映你的图片。</translation>
    </message>
    <message>
        <source>A break of the timer&apos;s: announced first, and its windows leave the keyboard with whoever is typing.</source>
        <translation>计时器带来的休息：先行通知，其窗口不会从正在打字的人那里夺走键盘。</translation>
    </message>
    <message>
        <source>The Breaks window: breaks that come by themselves, and the week.</source>
        <translation>休息窗口：自动到来的休息，以及本周记录。</translation>
    </message>
    <message>
        <source>At a login: breaks that are on start again.</source>
        <translation>登录时：重新开始已开启的休息。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>Only one of its options at a time.</source>
        <translation>一次只能使用其中一个选项。</translation>
    </message>
    <message>
        <source>A short break for the eyes, of its timer&apos;s: its window leaves the keyboard with whoever is typing.</source>
        <translation>计时器带来的护眼短暂休息：其窗口不会从正在打字的人那里夺走键盘。</translation>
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
        <translation>无法写入设置文件 %1</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>cue not played: %1: %2</source>
        <translation>未播放提示音：%1：%2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>不是 WAV 文件</translation>
    </message>
    <message>
        <source>sound command &quot;%1&quot;</source>
        <translation>声音命令“%1”</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>a timer interval of %1 ms</source>
        <translation>%1 毫秒的定时器间隔</translation>
    </message>
</context>
<context>
    <name>WmfRenderer</name>
    <message>
        <source>a bitmap record too short for its bitmap</source>
        <translation>位图记录太短，容不下其位图</translation>
    </message>
    <message>
        <source>an embedded bitmap with a header of %1 bytes</source>
        <translation>标头为 %1 字节的嵌入位图</translation>
    </message>
    <message>
        <source>an embedded bitmap of %1 × %2 pixels</source>
        <translation>%1 × %2 像素的嵌入位图</translation>
    </message>
    <message>
        <source>an embedded bitmap claiming %1 colours</source>
        <translation>声称有 %1 种颜色的嵌入位图</translation>
    </message>
    <message>
        <source>an embedded bitmap cut short</source>
        <translation>不完整的嵌入位图</translation>
    </message>
    <message>
        <source>the records run past the end of the file</source>
        <translation>记录超出了文件末尾</translation>
    </message>
    <message>
        <source>a record of size %1</source>
        <translation>大小为 %1 的记录</translation>
    </message>
    <message>
        <source>no placeable metafile header</source>
        <translation>没有可放置图元文件标头</translation>
    </message>
    <message>
        <source>zero units per inch</source>
        <translation>每英寸零个单位</translation>
    </message>
    <message>
        <source>an empty bounding box</source>
        <translation>空的边界框</translation>
    </message>
    <message>
        <source>a damaged metafile header</source>
        <translation>图元文件标头已损坏</translation>
    </message>
    <message>
        <source>the metafile library could not start</source>
        <translation>无法启动图元文件库</translation>
    </message>
    <message>
        <source>the metafile cannot be opened</source>
        <translation>无法打开图元文件</translation>
    </message>
    <message>
        <source>the metafile is damaged</source>
        <translation>图元文件已损坏</translation>
    </message>
    <message>
        <source>the metafile draws too much</source>
        <translation>图元文件绘制的内容过多</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>无法绘制图元文件</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
</context>
</TS>
