// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertaccessible.h"

#include <QEvent>
#include <QWidget>

namespace {

const char AlertProperty[] = "raqimAlert";

// Qt asks this factory about every object it needs an interface for. Returning nullptr for
// unmarked widgets leaves them to the other factories and Qt's defaults.
QAccessibleInterface *alertFor(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->property(AlertProperty).toBool())
        return new AlertAccessible(widget);
    return nullptr;
}

// Tells assistive tools that the alert has appeared, once it is on screen.
class AlertAnnouncer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is built only while an assistive tool is listening. Returning false lets the
        // Show event go on to the box as usual.
        if (event->type() == QEvent::Show && QAccessible::isActive()) {
            QAccessibleEvent shown(watched, QAccessible::Alert);
            QAccessible::updateAccessibility(&shown);
        }
        return false;
    }
};

} // namespace

AlertAccessible::AlertAccessible(QWidget *box)
    : QAccessibleWidget(box, QAccessible::AlertMessage)
{
}

void AlertAccessible::mark(QWidget *box)
{
    // A function-local static is initialised once per process, so the factory is installed once
    // however many boxes are marked.
    static const bool installed = [] {
        QAccessible::installFactory(alertFor);
        return true;
    }();
    Q_UNUSED(installed);
    box->setProperty(AlertProperty, true);
    // The announcer is a child of the box, so it is deleted together with the box.
    box->installEventFilter(new AlertAnnouncer(box));
}
