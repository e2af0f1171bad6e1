#include "recordsfailuretext.h"

#include <QChar>
#include <QDir>

namespace {

// A path or an address shown to the user stays left-to-right inside the Arabic message.
QString leftToRight(const QString &text)
{
    return QChar(0x202A) + text + QChar(0x202C);
}

} // namespace

RecordsFailureText::RecordsFailureText(
    const RecordsLocation &location, const QString &path, const QString &serverError)
    : m_location(location)
    , m_path(path)
    , m_serverError(serverError)
{
}

QString RecordsFailureText::placeName() const
{
    if (m_location.isServer())
        return leftToRight(m_location.address().displayName());
    return leftToRight(QDir::toNativeSeparators(m_path));
}

QString RecordsFailureText::arabic(RecordsFailure failure) const
{
    const QString place = placeName();
    const QString newLine = QStringLiteral("\r\n");
    const bool server = m_location.isServer();
    switch (failure) {
    case RecordsFailure::None:
        return {};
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
    case RecordsFailure::CannotCreate:
        return QStringLiteral("تعذّر إنشاء سجل المتدربين") + newLine + place;
    case RecordsFailure::CannotRead:
        return QStringLiteral("تعذّرت قراءة سجل المتدربين") + newLine + place;
    case RecordsFailure::CannotSave:
        return QStringLiteral("تعذّر الحفظ في سجل المتدربين") + newLine + place;
    case RecordsFailure::Unreachable:
        return QStringLiteral("تعذّر الاتصال بخادم سجلات المتدربين") + newLine + place;
    case RecordsFailure::Refused:
        return QStringLiteral("رفض خادم سجلات المتدربين اتصال هذا الجهاز") + newLine + place
            + newLine + leftToRight(m_serverError.section(QLatin1Char('\n'), 0, 0));
    case RecordsFailure::NoSchema:
        return QStringLiteral("سجل المتدربين على الخادم") + newLine + place + newLine
            + QStringLiteral("لم يُهيّأ بعد، ولا يملك هذا الحساب أن يهيّئه. على المسؤول أن يشغّل")
            + newLine + leftToRight(QStringLiteral("raqim --init-database"));
    case RecordsFailure::NoDriver:
        return QStringLiteral("لا يستطيع البرنامج الاتصال بخادم سجلات المتدربين قبل تثبيت الحزمة")
            + newLine + leftToRight(QStringLiteral("libqt6sql6-psql"));
    case RecordsFailure::BadAddress:
        return QStringLiteral("عنوان خادم سجلات المتدربين غير صالح") + newLine
            + leftToRight(m_location.address().error());
    case RecordsFailure::CannotQueue:
        return QStringLiteral("لم يُجب خادم سجلات المتدربين، وتعذّر حفظ النتيجة على هذا الجهاز")
            + newLine + leftToRight(QDir::toNativeSeparators(m_location.queuePath()));
    }
    return {};
}

QString RecordsFailureText::english(RecordsFailure failure) const
{
    const bool server = m_location.isServer();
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
        break;
    case RecordsFailure::CannotRead:
        why = QStringLiteral("cannot be read");
        break;
    case RecordsFailure::CannotSave:
        why = QStringLiteral("cannot be written");
        break;
    case RecordsFailure::Unreachable:
        why = QStringLiteral("cannot be reached");
        break;
    case RecordsFailure::Refused:
        why = QStringLiteral("are kept by a server that refused the connection");
        break;
    case RecordsFailure::NoSchema:
        why = QStringLiteral("have no tables yet, and this account may not make them "
                             "(raqim --init-database makes them)");
        break;
    case RecordsFailure::NoDriver:
        why = QStringLiteral("need Qt's PostgreSQL driver (the libqt6sql6-psql package)");
        break;
    case RecordsFailure::BadAddress:
        why = QStringLiteral("have an address the program cannot use: ")
            + m_location.address().error();
        break;
    case RecordsFailure::CannotQueue:
        why = QStringLiteral("cannot be reached, and the queue file %1 cannot be written")
                  .arg(QDir::toNativeSeparators(m_location.queuePath()));
        break;
    }
    QString text = place + QLatin1Char(' ') + why;
    if (server && !m_serverError.isEmpty())
        text += QStringLiteral(": ") + m_serverError.simplified();
    return text;
}
