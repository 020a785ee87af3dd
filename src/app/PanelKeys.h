#pragma once
// The pop-up panels over the board (the name panel, the game-over panel, the
// update panel) keep the keys pressed in them: Return there confirms the
// panel and nothing else, so game keys never reach the word line behind it.

class QWidget;

namespace panelkeys {

// Marks `panel` as one that keeps its keys.
void keepKeys(QWidget *panel);

// True when `widget` lies inside a shown panel that keeps its keys.
bool keptByPanel(const QWidget *widget);

} // namespace panelkeys
