#include "Accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char buttonProperty[] = "qs_accessibleButton";

class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            QMetaObject::invokeMethod(widget(), "click");
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *buttonFactory(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->property(buttonProperty).toBool())
        return new AccessibleButton(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

namespace accessible {

void markAsButton(QWidget *widget, const QString &name)
{
    static const bool installed = [] {
        QAccessible::installFactory(buttonFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(buttonProperty, true);
    widget->setAccessibleName(name);
}

} // namespace accessible
