#pragma once

#include <QString>

class AppDir;

// Values that live outside the program, read from qingjian.ini: the user's own file
// overrides the shipped default key by key (one file when both folders are the
// same). The code holds no host names. A startPage or resourcesSite without a scheme
// names a folder or file among the data files and is turned into its file URL, so the
// shipped story site works from wherever the program is installed.
struct Settings
{
    static inline const QString FileName = QStringLiteral("qingjian.ini");

    QString searchHost;
    QString dictionaryHost;
    QString searchPartnerTag;
    QString startPage;
    QString resourcesSite;
    QString listServer;
    // Never the password itself: "pbkdf2-sha256$iterations$salt$hash", hex.
    QString adminPasswordHash;
    // [Strokes]: the stroke order played on the revealed character, and a pad to
    // write the dictated character on screen. Off, the program is used with paper
    // alone, as it always could be.
    bool showStrokeOrder = false;
    bool showWritingPad = false;
    // [Sheets] PaperSize: the paper printed worksheets are laid out for, "A4" or
    // "Letter"; anything else means A4.
    QString sheetPaperSize;
    // [Sheets] AnswerKey: whether 看拼音写汉字 comes with its answer key, as the
    // learner last chose in the worksheet dialog; on unless set to 0.
    bool sheetAnswerKey = true;
    // [Speech]: Voice=recorded says the dictated character in the recorded human
    // voice where it has the reading (the default), Voice=synthetic always in the
    // synthetic one. Volume is 0 to 100.
    bool recordedVoice = true;
    int speechVolume = 100;

    static Settings load(const AppDir &dir);
    // Gives a user whose folder is not the shipped one their own qingjian.ini on first
    // start: the shipped default with every setting commented out. False when it
    // cannot be written.
    static bool startOwnFile(const AppDir &dir);

    // True when the typed password matches the stored hash. An empty stored hash
    // matches nothing.
    bool adminPasswordMatches(const QString &typed) const;
    // Keeps a choice of the user's ("Group/Key", as load reads it) in their own
    // qingjian.ini, started as startOwnFile starts it: the key's line, taken in if
    // it was commented out, gets the value; every other line stays as it was. False
    // when the file cannot be written.
    static bool remember(const AppDir &dir, const QString &key, const QString &value);
    // A yes or no, as "true" or "false": the two differ in length, so that a
    // QSettings reading the file within the same tick of the file clock still
    // notices the change.
    static bool remember(const AppDir &dir, const QString &key, bool value);

    // The stored form of a password, with a fresh random salt.
    static QString hashPassword(const QString &password);
};
