#include "RequestWorker.h"

#include "LoadedNetwork.h"
#include "NetworkModule.h"
#include "WebTransport.h"

namespace racing {

namespace {

// A word worth sending again: no reply, a busy or failing server. Any other
// refusal (400, 401, 403, 404, 409) is final for that word.
bool worthResending(const raceclient::Refusal &refusal)
{
    return refusal.status == 0 || refusal.status == 429 || refusal.status >= 500;
}

} // namespace

RequestWorker::RequestWorker(std::string base, SessionBounds bounds, TurnAnswered turnAnswered)
    : base(std::move(base)), bounds(bounds), turnAnswered(std::move(turnAnswered))
{
    thread.reset(QThread::create([this] { work(); }));
    thread->start();
}

RequestWorker::~RequestWorker()
{
    close(std::nullopt);
}

void RequestWorker::post(Job job)
{
    const std::scoped_lock held(lock);
    if (closing)
        return;
    jobs.push_back(std::move(job));
    wake.notify_all();
}

void RequestWorker::queueTurn(const RaceSeat &seat, const race::TurnForm &form)
{
    const std::scoped_lock held(lock);
    if (closing)
        return;
    if (turns.empty()) {
        nextTry = std::chrono::steady_clock::now();
        resendWait = bounds.firstResend;
    }
    turns.push_back({seat, form});
    wake.notify_all();
}

void RequestWorker::dropTurns()
{
    const std::scoped_lock held(lock);
    turns.clear();
    ++turnsGeneration;
}

void RequestWorker::resendNow()
{
    const std::scoped_lock held(lock);
    nextTry = std::chrono::steady_clock::now();
    resendWait = bounds.firstResend;
    wake.notify_all();
}

void RequestWorker::close(const std::optional<RaceSeat> &leaving)
{
    {
        const std::scoped_lock held(lock);
        if (!thread)
            return;
        if (!closing) {
            closing = true;
            farewell = leaving;
            jobs.clear();
            turns.clear();
        }
        abort = true;
        wake.notify_all();
    }
    thread->wait();
    thread.reset();
}

void RequestWorker::sendFrontTurn(raceclient::RaceClient &client, std::unique_lock<std::mutex> &held)
{
    const PendingTurn turn = turns.front();
    const std::uint64_t generation = turnsGeneration;
    held.unlock();
    const raceclient::Outcome<race::TurnReply> outcome = client.turn(turn.seat.room, turn.seat.token, turn.form);
    const auto *refusal = std::get_if<raceclient::Refusal>(&outcome);
    const bool again = refusal != nullptr && worthResending(*refusal);
    held.lock();
    if (generation != turnsGeneration || turns.empty() || closing)
        return; // dropped or closed while it was under way
    if (again) {
        nextTry = std::chrono::steady_clock::now() + resendWait;
        resendWait = std::min(resendWait * 2, bounds.longestResend);
        return;
    }
    turns.pop_front();
    nextTry = std::chrono::steady_clock::now();
    resendWait = bounds.firstResend;
    held.unlock();
    turnAnswered(turn.form.seq, outcome);
    held.lock();
}

void RequestWorker::work()
{
    // The transport lives and dies on this thread, as its network manager must.
    const std::unique_ptr<WebTransport> transport = networkParts().raceTransport([this] { return !abort.load(); });
    raceclient::RaceClient client(*transport, base);
    client.setRequestTime(bounds.requestTime);
    std::unique_lock held(lock);
    while (!closing) {
        if (!jobs.empty()) {
            Job job = std::move(jobs.front());
            jobs.pop_front();
            held.unlock();
            job(client);
            held.lock();
            continue;
        }
        if (!turns.empty() && std::chrono::steady_clock::now() >= nextTry) {
            sendFrontTurn(client, held);
            continue;
        }
        if (turns.empty())
            wake.wait(held);
        else
            wake.wait_until(held, nextTry);
    }
    const std::optional<RaceSeat> leaving = farewell;
    held.unlock();
    if (!leaving)
        return;
    // A fresh transport for the farewell: the one above was told to give up.
    const std::unique_ptr<WebTransport> farewellTransport = networkParts().raceTransport({});
    raceclient::RaceClient farewellClient(*farewellTransport, base);
    farewellClient.setRequestTime(bounds.farewellTime);
    (void)farewellClient.act(leaving->room, "leave", leaving->token);
}

} // namespace racing
