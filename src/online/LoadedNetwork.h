#pragma once
// Where the game's network comes from: the network module (NetworkModule.h),
// loaded at the first request, or the parts a test program links in.

#include <QString>
#include <QStringList>

class NetworkParts;

// The parts every request of the game is made with. The first call loads the
// module from networkModuleFolders(), unless a test program has offered its
// own parts; without a module that fits, every request fails (a fetch ends
// with no reply, a race's exchange with an error) and the game says so once
// on standard error. Safe to call from any thread.
NetworkParts &networkParts();

// Where the game looks for its network module: beside the program (a build
// folder, the player's own install), then the packages' module folder
// reached from the program's folder.
QStringList networkModuleFolders();

// Loads the module from the first of `folders` that holds it. Null, with
// `problem` saying why, when there is none or it is not this release's.
// The library stays loaded for the rest of the process.
NetworkParts *loadNetworkModule(const QStringList &folders, QString &problem);

// For a test program that links the network code itself: `parts` take the
// module's place. Called before the first networkParts(), at static
// initialisation (LinkedNetwork.cpp).
void offerLinkedNetwork(NetworkParts &parts);
