#pragma once
// The game core's sentences read from the game's catalogues. With no
// catalogue installed they are the core's English texts, to the byte.

#include "GameTexts.h"

class CatalogueGameTexts final : public GameTexts {
public:
    std::string greeting(const std::string &playerName) const override;
    std::string clock(int seconds) const override;
    std::string totalScore(int total) const override;
    std::string gameOver() const override;
    std::string finalScore(int total) const override;
    std::string wordTooShort() const override;
    std::string internalError(int number, const std::string &supportAddress) const override;
};
