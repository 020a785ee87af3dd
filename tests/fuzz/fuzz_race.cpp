// The live races' readers at the network's edge on arbitrary bytes: the
// first byte picks the reader, the rest is its text. Whatever a reader takes
// must write back to something it reads as the same message, so a server and
// a client never disagree about what was sent; a stream read whole and read
// a byte at a time gives the same events.
#include "EventStream.h"
#include "RaceForms.h"
#include "RaceJson.h"
#include "RacerToken.h"
#include "RoomName.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace race;

void require(bool holds)
{
    if (!holds)
        std::abort();
}

template <typename Form, typename Read>
void formRoundTrip(std::string_view text, Read read)
{
    const auto fields = readFormBody(text);
    if (!fields)
        return;
    require(readFormBody(writeFormBody({fields->begin(), fields->end()})) == fields);
    const auto form = read(*fields);
    if (const Form *taken = std::get_if<Form>(&form)) {
        const auto again = read(*readFormBody(writeForm(*taken)));
        require(std::holds_alternative<Form>(again) && std::get<Form>(again) == *taken);
    } else {
        require(!std::get<RaceError>(form).message.empty());
    }
}

template <typename Message, typename Read>
void jsonRoundTrip(std::string_view text, Read read)
{
    if (const std::optional<Message> message = read(text))
        require(read(toJson(*message)) == message);
}

void eventRoundTrip(std::string_view text)
{
    const auto newline = text.find('\n');
    const std::string_view name = text.substr(0, newline);
    const std::string_view data = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    if (const auto event = eventFromJson(name, 7, data))
        require(eventFromJson(eventName(event->kind), 7, eventDataJson(*event)) == event);
}

void streamInPieces(std::string_view text)
{
    EventStreamReader whole;
    const auto atOnce = whole.feed(text);
    EventStreamReader byByte;
    std::vector<StreamMessage> pieces;
    for (std::size_t i = 0; i < text.size(); ++i)
        for (StreamMessage &each : byByte.feed(text.substr(i, 1)))
            pieces.push_back(std::move(each));
    require(atOnce == pieces && whole.lastEventId() == byByte.lastEventId());
}

void names(std::string_view text)
{
    if (const auto name = readRoomName(text))
        require(readRoomName(*name) == name && readRaceLink(raceLink(*name)) == name);
    if (const auto name = readRaceLink(text))
        require(readRoomName(*name) == name);
    if (const auto token = bearerToken(text))
        require(token->size() == tokenDigits && bearerToken("Bearer " + *token) == token);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);
    switch (data[0] % 10) {
    case 0:
        formRoundTrip<OpenForm>(text, readOpenForm);
        break;
    case 1:
        formRoundTrip<JoinForm>(text, readJoinForm);
        break;
    case 2:
        formRoundTrip<TurnForm>(text, readTurnForm);
        break;
    case 3:
        jsonRoundTrip<Ticket>(text, ticketFromJson);
        break;
    case 4:
        jsonRoundTrip<TurnReply>(text, turnReplyFromJson);
        break;
    case 5:
        jsonRoundTrip<ErrorReply>(text, errorReplyFromJson);
        break;
    case 6:
        jsonRoundTrip<RoomSnapshot>(text, snapshotFromJson);
        break;
    case 7:
        eventRoundTrip(text);
        break;
    case 8:
        streamInPieces(text);
        break;
    default:
        names(text);
        break;
    }
    return 0;
}
