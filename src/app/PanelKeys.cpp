#include "PanelKeys.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *keepsKeys = "quarnelsoloKeepsKeys";
} // namespace

namespace panelkeys {

void keepKeys(QWidget *panel)
{
    panel->setProperty(keepsKeys, true);
}

bool keptByPanel(const QWidget *widget)
{
    for (const QWidget *at = widget; at; at = at->parentWidget()) {
        if (at->property(keepsKeys).toBool())
            return at->isVisible();
    }
    return false;
}

} // namespace panelkeys
