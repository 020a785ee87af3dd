// The network module's entry point: QtNetworkParts, for the game that was
// built with it.
#include "NetworkModule.h"
#include "QtNetworkParts.h"

#include <QtGlobal>
#include <cstring>

extern "C" Q_DECL_EXPORT NetworkParts *qs_network_module_v1(const char *interfaceTag)
{
    if (!interfaceTag || std::strcmp(interfaceTag, QS_NETWORK_INTERFACE_TAG) != 0)
        return nullptr;
    static racing::QtNetworkParts parts;
    return &parts;
}
