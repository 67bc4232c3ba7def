#pragma once

// The windows a bar of buttons leads to. The program's window manager decides what
// showing one means (show and close the caller, hide the caller, open modally).
enum class Destination {
    StrokeBrowser, // 笔画分类
    FrequencyBrowser, // 词频分类
    Dictation, // 听写汉字
    IdiomChain, // 成语接龙
    Textbook, // 输入课本上要听写的汉字
    VocabularyTest, // 识字量测试
    Resources, // 资源
    About,
    Review, // 今日复习, in the dictation window itself
    Progress, // 学习进度
};
