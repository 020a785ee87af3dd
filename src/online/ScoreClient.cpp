#include "ScoreClient.h"

#include <cstdio>

ListOutcome listOutcome(const FetchResult &result)
{
    ListOutcome outcome;
    if (result.outcome != FetchResult::Outcome::reply || result.body.empty())
        return outcome;
    if (!result.success()) {
        char text[96];
        std::snprintf(text, sizeof text, listErrorNotice, result.status);
        outcome.kind = ListOutcome::Kind::notice;
        outcome.notice = text;
        return outcome;
    }
    if (auto list = scorelist::readListPage(result.body)) {
        outcome.kind = ListOutcome::Kind::list;
        outcome.list = std::move(*list);
    } else {
        outcome.kind = ListOutcome::Kind::notice;
        outcome.notice = notAListNotice;
    }
    return outcome;
}

ScoreClient::ScoreClient(std::string serviceBase, std::string gamename, TextFetcher &poster, TextFetcher &lister,
                         Handlers handlers)
    : serviceBase(std::move(serviceBase)), gamename(std::move(gamename)), poster(poster), lister(lister),
      handlers(std::move(handlers))
{
}

bool ScoreClient::post(const scoreservice::ScorePost &result)
{
    const std::string url = serviceBase + scoreservice::postPath(gamename, result);
    return poster.fetch(url, postLimits, [this](const FetchResult &reply) {
        // Only a 2xx reply means the server took the result; an error page or
        // a reply cut off for its size does not.
        if (reply.success()) {
            if (handlers.posted)
                handlers.posted();
        } else if (handlers.refused) {
            handlers.refused();
        }
    });
}

bool ScoreClient::fetchList()
{
    return lister.fetch(listAddress(), listLimits, [this](const FetchResult &reply) {
        if (handlers.listed)
            handlers.listed(listOutcome(reply));
    });
}
