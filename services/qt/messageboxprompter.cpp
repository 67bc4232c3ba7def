/*
 * Shows modal boxes over the active window, blocking the caller until the learner answers. Two
 * helpers do the work for notices and yes-or-no questions; the public methods differ only in title
 * and default button.
 */
#include "messageboxprompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

void showOk(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

bool askYesNo(const QString &question, QMessageBox::StandardButton byDefault)
{
    QMessageBox box(QMessageBox::Question, MessageBoxPrompter::NoticeTitle, question,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否"));
    box.setDefaultButton(byDefault);
    // Changing a caption leaves the button's identity alone, so comparing with Yes still works.
    // Escape counts as No, the box's only button with a rejecting role, and so gives false.
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void MessageBoxPrompter::inform(const QString &text)
{
    showOk(NoticeTitle, text);
}

bool MessageBoxPrompter::ask(const QString &question)
{
    return askYesNo(question, QMessageBox::Yes);
}

bool MessageBoxPrompter::confirmDeletion(const QString &question)
{
    return askYesNo(question, QMessageBox::No);
}

void MessageBoxPrompter::announce(const QString &text)
{
    showOk(ProgramTitle, text);
}

std::optional<QString> MessageBoxPrompter::inputBox(const QString &prompt, const QString &title, bool secret)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    // Cancelling gives nullopt, whereas confirming an empty box gives an empty string, so callers
    // can tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
