#include "Accessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace {

// Which role a marked widget is read with; unmarked widgets keep Qt's own.
constexpr char roleProperty[] = "qs_accessibleRole";

class PressableWidget : public QAccessibleWidget {
public:
    PressableWidget(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // A link or button without a name of its own is read by its text, as
    // a label shows it now.
    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                text = label->text();
        return text;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            QMetaObject::invokeMethod(widget(), "click");
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *markedFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const QVariant role = object->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    const auto marked = static_cast<QAccessible::Role>(role.toInt());
    if (marked == QAccessible::Button || marked == QAccessible::Link)
        return new PressableWidget(widget, marked);
    return new QAccessibleWidget(widget, marked);
}

void mark(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(markedFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(roleProperty, static_cast<int>(role));
}

} // namespace

namespace accessible {

void markAsButton(QWidget *widget, const QString &name)
{
    mark(widget, QAccessible::Button);
    widget->setAccessibleName(name);
}

void markAsLink(QWidget *widget, const QString &name)
{
    mark(widget, QAccessible::Link);
    widget->setAccessibleName(name);
}

void markAsText(QWidget *widget, const QString &text)
{
    mark(widget, QAccessible::StaticText);
    widget->setAccessibleName(text);
}

void markAsDialog(QWidget *window)
{
    mark(window, QAccessible::Dialog);
}

} // namespace accessible
