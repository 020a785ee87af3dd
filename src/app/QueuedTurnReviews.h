#pragma once
// The game's turns reviewed off the window's thread (TurnReviewer), each
// result brought back as a signal that, connected queued, arrives on the
// thread of its receiver.

#include "BestWord.h"
#include "GameReview.h"
#include "TurnReviewer.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class QueuedTurnReviews : public QObject {
    Q_OBJECT
public:
    // `finder` must outlive this.
    explicit QueuedTurnReviews(const BestWordFinder &finder, QObject *parent = nullptr);
    // Waits for the turn under way, if any, and for every chore; turns not
    // begun are dropped.
    ~QueuedTurnReviews() override;

    void review(std::uint64_t game, std::size_t index, const PlayedTurn &turn);
    void forget(std::uint64_t game);
    // On the reviewer's thread, in turn with the reviews; never dropped.
    void doChore(std::function<void()> chore);

signals:
    // Sent from the reviewer's thread: connect it queued.
    void reviewed(quint64 game, quint64 index, const ReviewedTurn &turn);

private:
    std::unique_ptr<TurnReviewer> reviewer;
};
