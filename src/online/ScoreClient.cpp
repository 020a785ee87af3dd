#include "ScoreClient.h"

#include <cstdio>

std::string refusalReason(const FetchResult &result)
{
    if (result.outcome == FetchResult::Outcome::failed)
        return noAnswerReason;
    if (result.outcome == FetchResult::Outcome::tooLarge)
        return tooLongReason;
    std::string reason;
    for (const char byte : result.body) {
        const auto code = static_cast<unsigned char>(byte);
        if (code == '\n' || code == '\r')
            break;
        if (code < 0x20 || code == 0x7F)
            continue;
        reason += byte;
    }
    if (reason.size() > refusalReasonLimit) {
        std::size_t cut = refusalReasonLimit;
        while (cut > 0 && (static_cast<unsigned char>(reason[cut]) & 0xC0) == 0x80)
            --cut; // not inside a character's bytes
        reason.resize(cut);
    }
    if (reason.find_first_not_of(' ') == std::string::npos) {
        char text[96];
        std::snprintf(text, sizeof text, errorStatusReason, result.status);
        return text;
    }
    return reason;
}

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
            handlers.refused(refusalReason(reply));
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
