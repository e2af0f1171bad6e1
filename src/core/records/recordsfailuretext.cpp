// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsfailuretext.h"

#include "bidi.h"

#include <QChar>
#include <QDir>
#include <QFileInfo>

const QString RecordsFailureText::AskForInitDatabase
    = QStringLiteral("أخبر المعلّم أو المسؤول: قد يحتاج الخادم إلى أن يُشغَّل عليه")
    + QStringLiteral("\r\n") + Bidi::leftToRight(QStringLiteral("raqim --init-database"));

// The count fills %1 of the headline, and the place and the advice follow on lines of their own,
// joined by CRLF as in every Arabic message here. The advice comes from the serverError passed in,
// not from the one this object holds.
QString RecordsFailureText::setAside(int count, const QString &serverError) const
{
    return QStringLiteral("لم يقبل خادم سجلات المتدربين %1 من النتائج المحفوظة على هذا الجهاز، "
                          "فبقيت عليه جانبًا ولم تضِع، وأُرسل ما بعدها:")
               .arg(count)
        + QStringLiteral("\r\n") + placeName() + QStringLiteral("\r\n") + adviceFor(serverError);
}

// The server's words are matched by substrings, case-sensitively, and the first match wins.
// "relation x does not exist" gives AskForInitDatabase, "permission denied for table y" gives the
// account's lack of rights, and anything else, an empty text included, gives the general advice
// about the server's rules.
QString RecordsFailureText::adviceFor(const QString &serverError)
{
    // A table or a function of this version that the server lacks.
    if (serverError.contains(QLatin1String("does not exist")))
        return AskForInitDatabase;
    if (serverError.contains(QLatin1String("permission denied")))
        return QStringLiteral("أخبر المعلّم أو المسؤول: لا يملك حساب هذا الجهاز على الخادم أن "
                              "يحفظها.");
    // One of the server's own rules (a level that may not be reached yet, a name it refuses).
    return QStringLiteral("أخبر المعلّم: لم تقبلها قواعد الخادم.");
}

// The headline, the place and the explanation each go on a line of their own, and the message ends
// with AskForInitDatabase, which names the setup command.
QString RecordsFailureText::schemaBehind() const
{
    return QStringLiteral("سجل المتدربين على الخادم") + QStringLiteral("\r\n") + placeName()
        + QStringLiteral("\r\n")
        + QStringLiteral("من إصدار أقدم من هذا البرنامج، فتُحفظ فيه نتائج اختبارات النجاح وحدها، "
                         "ولا تُحفظ محاولاتك في سجل تقدّمك.")
        + QStringLiteral("\r\n") + AskForInitDatabase;
}

// fileErrorCode defaults to 0, which refusal maps to None, so a text built without a code gives no
// reason line. path matters only for a file, and serverError only for a server's English text and
// its SetAside advice.
RecordsFailureText::RecordsFailureText(const RecordsLocation &location, const QString &path,
    const QString &serverError, int fileErrorCode)
    : m_location(location)
    , m_path(path)
    , m_serverError(serverError)
    , m_fileErrorCode(fileErrorCode)
{
}

namespace {

// SQLite's primary result codes that say why a write was refused.
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoError = 10;
constexpr int SqliteFull = 13;
constexpr int SqliteCannotOpen = 14;
// The extended code of a file in a folder the engine may not write (its journal goes there).
constexpr int SqliteReadOnlyDirectory = SqliteReadOnly | (6 << 8);

enum class Refusal { None, ReadOnlyFile, ReadOnlyFolder, DiskFull, DiskError };

// Maps an engine code, plain or extended, to a reason. path is consulted only for the cannot-open
// code, to tell a folder that cannot be written from a failing disk.
Refusal refusal(int code, const QString &path)
{
    // This is tested before the mask because this extended code's low byte is 8: the switch would
    // report it as a read-only file, not a read-only folder.
    if (code == SqliteReadOnlyDirectory)
        return Refusal::ReadOnlyFolder;
    // Extended codes keep the primary code in the low byte. An I/O error while writing, 10 | (3 <<
    // 8) = 778, masks to 10 and gives DiskError; 0 masks to 0 and gives None.
    switch (code & 0xff) {
    case SqliteReadOnly:
        return Refusal::ReadOnlyFile;
    // When the folder holding the file cannot be written, the folder is blamed. When it can, the
    // failure is put down to the disk.
    case SqliteCannotOpen:
        // The journal beside the file could not be made.
        return QFileInfo(QFileInfo(path).path()).isWritable() ? Refusal::DiskError
                                                              : Refusal::ReadOnlyFolder;
    case SqliteFull:
        return Refusal::DiskFull;
    case SqliteIoError:
        return Refusal::DiskError;
    // Any other code, a busy or locked file among them, gives None, so no reason line is shown.
    default:
        return Refusal::None;
    }
}

} // namespace

// The empty string for None is what makes arabic leave the reason line out.
QString RecordsFailureText::whyNotSaved() const
{
    switch (refusal(m_fileErrorCode, m_path)) {
    case Refusal::ReadOnlyFile:
        return QStringLiteral("فالملف للقراءة فقط: لا يملك هذا المستخدم أن يكتب فيه.");
    case Refusal::ReadOnlyFolder:
        return QStringLiteral("فمجلده للقراءة فقط: لا يملك هذا المستخدم أن يكتب فيه.");
    case Refusal::DiskFull:
        return QStringLiteral("فالقرص ممتلئ.");
    case Refusal::DiskError:
        return QStringLiteral("فقد رفض القرص الكتابة.");
    case Refusal::None:
        break;
    }
    return {};
}

// Uses the same mapping as whyNotSaved, so the screen and the command line give one reason. These
// phrases follow a colon in english.
QString RecordsFailureText::englishWhyNotSaved() const
{
    switch (refusal(m_fileErrorCode, m_path)) {
    case Refusal::ReadOnlyFile:
        return QStringLiteral("the file is read-only for this user");
    case Refusal::ReadOnlyFolder:
        return QStringLiteral("its folder is read-only for this user");
    case Refusal::DiskFull:
        return QStringLiteral("the disk is full");
    case Refusal::DiskError:
        return QStringLiteral("the disk refused the write");
    case Refusal::None:
        break;
    }
    return {};
}

// A server is named by its address's display name and a file by its path with the platform's
// separators; the path is ignored for a server.
QString RecordsFailureText::placeName() const
{
    if (m_location.isServer())
        return Bidi::leftToRight(m_location.address().displayName());
    return Bidi::leftToRight(QDir::toNativeSeparators(m_path));
}

// Each message puts its headline, the place and any reason on separate lines joined by CRLF. A
// file and a server differ only where the server flag is tested.
QString RecordsFailureText::arabic(RecordsFailure failure) const
{
    const QString place = placeName();
    const QString newLine = QStringLiteral("\r\n");
    const bool server = m_location.isServer();
    switch (failure) {
    case RecordsFailure::None:
        return {};
    // The server's message names the foreign table. The file's message also allows for damage,
    // because checkTable reports a file whose table cannot be read as NotOurs too.
    case RecordsFailure::NotOurs:
        if (server) {
            return QStringLiteral("في قاعدة البيانات") + newLine + place + newLine
                + QStringLiteral("جدول باسم «جدول1» ليس سجل متدربين لهذا البرنامج، ولم يُغيَّر.");
        }
        return QStringLiteral("الملف") + newLine + place + newLine
            + QStringLiteral("ليس سجل متدربين لهذا البرنامج أو أنه تالف، ولم يُغيَّر.");
    case RecordsFailure::Damaged:
        return QStringLiteral("سجل المتدربين") + newLine + place + newLine
            + QStringLiteral("تالف، فلم يُكتب فيه شيء. استعِد نسخة سليمة منه.");
    case RecordsFailure::Busy:
        return QStringLiteral("سجل المتدربين") + newLine + place + newLine
            + QStringLiteral("يستخدمه الآن برنامج آخر.");
    // Both share one layout: only the headline depends on failure, and the reason line is added
    // only when whyNotSaved is not empty. For example, code 13 adds the disk-full line.
    case RecordsFailure::CannotCreate:
    case RecordsFailure::CannotSave: {
        const QString why = whyNotSaved();
        return (failure == RecordsFailure::CannotCreate
                       ? QStringLiteral("تعذّر إنشاء سجل المتدربين")
                       : QStringLiteral("تعذّر الحفظ في سجل المتدربين"))
            + newLine + place + (why.isEmpty() ? QString() : newLine + why);
    }
    case RecordsFailure::CannotRead:
        return QStringLiteral("تعذّرت قراءة سجل المتدربين") + newLine + place;
    case RecordsFailure::Unreachable:
        return QStringLiteral("تعذّر الاتصال بخادم سجلات المتدربين") + newLine + place;
    case RecordsFailure::Refused:
        return QStringLiteral("رفض خادم سجلات المتدربين اتصال هذا الجهاز، فأخبر المعلّم أو "
                              "المسؤول.")
            + newLine + place;
    case RecordsFailure::Unavailable:
        return QStringLiteral("خادم سجلات المتدربين مشغول الآن أو لا يقبل الحفظ، فلم يُنجَز الطلب.")
            + newLine + place;
    case RecordsFailure::NoSchema:
        return QStringLiteral("سجل المتدربين على الخادم") + newLine + place + newLine
            + QStringLiteral("لم يُهيّأ بعد، ولا يملك هذا الحساب أن يهيّئه. على المسؤول أن يشغّل")
            + newLine + Bidi::leftToRight(QStringLiteral("raqim --init-database"));
    // The address could not be parsed, so the parser's error text stands where the place name
    // would be.
    case RecordsFailure::BadAddress:
        return QStringLiteral("عنوان خادم سجلات المتدربين غير صالح") + newLine
            + Bidi::leftToRight(m_location.address().error());
    case RecordsFailure::WrongSetting:
        return QStringLiteral(
                   "إعدادات الاتصال بخادم سجلات المتدربين لا تصلح، فلم يتصل به هذا الجهاز")
            + newLine + place + newLine
            + QStringLiteral("على المسؤول أن يصحّح العنوان في الملف raqim.conf.");
    case RecordsFailure::SetAside:
        return QStringLiteral("رفض خادم سجلات المتدربين حفظ هذه النتيجة، فبقيت محفوظة على هذا "
                              "الجهاز ولم تضِع:")
            + newLine + place + newLine + adviceFor(m_serverError);
    // The place shown is the queue file's path rather than the server's name, because that file is
    // the one that took nothing.
    case RecordsFailure::CannotQueue:
        return QStringLiteral("لم يُجب خادم سجلات المتدربين، وتعذّر حفظ النتيجة على هذا الجهاز")
            + newLine + Bidi::leftToRight(QDir::toNativeSeparators(m_location.queuePath()));
    }
    // Every enumerator returns inside the switch, so this is reached only for a value outside
    // them, such as one cast from an integer.
    return {};
}

// Builds one sentence, "<place> <why>", where why is a verb phrase for the plural "records". For
// example, CannotSave on a full disk gives "the trainee records <path> cannot be written: the disk
// is full".
QString RecordsFailureText::english(RecordsFailure failure) const
{
    const bool server = m_location.isServer();
    // Unlike placeName, the English keeps the address or path as plain text, without
    // Bidi::leftToRight.
    const QString place = server
        ? QStringLiteral("the trainee records on ") + m_location.address().displayName()
        : QStringLiteral("the trainee records ") + QDir::toNativeSeparators(m_path);
    QString why;
    switch (failure) {
    case RecordsFailure::None:
        return {};
    case RecordsFailure::NotOurs:
        why = server ? QStringLiteral("hold a table named \"جدول1\" that this program did not make")
                     : QStringLiteral("are not a trainee file of this program");
        break;
    case RecordsFailure::Damaged:
        why = QStringLiteral("are damaged");
        break;
    case RecordsFailure::Busy:
        why = QStringLiteral("are in use by another program; try again in a moment");
        break;
    case RecordsFailure::CannotCreate:
        why = QStringLiteral("could not be created");
        if (!englishWhyNotSaved().isEmpty())
            why += QStringLiteral(": ") + englishWhyNotSaved();
        break;
    case RecordsFailure::CannotRead:
        why = QStringLiteral("cannot be read");
        break;
    case RecordsFailure::CannotSave:
        why = QStringLiteral("cannot be written");
        if (!englishWhyNotSaved().isEmpty())
            why += QStringLiteral(": ") + englishWhyNotSaved();
        break;
    case RecordsFailure::Unreachable:
        why = QStringLiteral("cannot be reached");
        break;
    case RecordsFailure::Refused:
        why = QStringLiteral("are kept by a server that refused the connection");
        break;
    case RecordsFailure::Unavailable:
        why = QStringLiteral("are kept by a server that cannot take the work now (read-only, a "
                             "standby, full, starting or stopping); try again later");
        break;
    case RecordsFailure::NoSchema:
        why = QStringLiteral("have no tables yet, and this account may not make them "
                             "(raqim --init-database makes them)");
        break;
    case RecordsFailure::BadAddress:
        why = QStringLiteral("have an address the program cannot use: ")
            + m_location.address().error();
        break;
    case RecordsFailure::WrongSetting:
        why = QStringLiteral("cannot be reached with the connection's settings; correct the "
                             "address (--database, or Database= in raqim.conf)");
        break;
    case RecordsFailure::SetAside:
        // In English, SetAside names the queue file that keeps the write, where the Arabic message
        // gives advice instead.
        why = QStringLiteral("refused a write, which is kept aside in %1; the server may need "
                             "raqim --init-database")
                  .arg(QDir::toNativeSeparators(m_location.queuePath()));
        break;
    case RecordsFailure::CannotQueue:
        why = QStringLiteral("cannot be reached, and the queue file %1 cannot be written")
                  .arg(QDir::toNativeSeparators(m_location.queuePath()));
        break;
    }
    QString text = place + QLatin1Char(' ') + why;
    // Only a server's words are appended, and simplified() collapses their line breaks and runs of
    // spaces so the message stays on one line. A file's failure never shows them.
    if (server && !m_serverError.isEmpty())
        text += QStringLiteral(": ") + m_serverError.simplified();
    return text;
}
