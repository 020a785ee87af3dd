#include "EventStream.h"

#include "Decimal.h"
#include "RaceBounds.h"
#include "RaceJson.h"

namespace race {

std::string streamPreamble()
{
    return "retry: " + std::to_string(reconnectMillis) + "\n\n";
}

std::string streamFrame(const RaceEvent &event)
{
    return "id: " + std::to_string(event.id) + "\nevent: " + std::string(eventName(event.kind))
           + "\ndata: " + eventDataJson(event) + "\n\n";
}

std::string heartbeatFrame()
{
    return ": keep-alive\n\n";
}

std::vector<StreamMessage> EventStreamReader::feed(std::string_view bytes)
{
    std::vector<StreamMessage> out;
    for (const char c : bytes) {
        if (c == '\n' && afterCarriageReturn) {
            afterCarriageReturn = false; // the LF of a CR LF: the line ended at the CR
            continue;
        }
        afterCarriageReturn = c == '\r';
        if (c == '\n' || c == '\r') {
            line(pending, out);
            pending.clear();
        } else {
            pending += c;
        }
    }
    return out;
}

void EventStreamReader::line(std::string_view text, std::vector<StreamMessage> &out)
{
    if (text.empty()) {
        if (hasData) {
            if (building.event.empty())
                building.event = "message";
            building.id = lastId;
            out.push_back(std::move(building));
        }
        building = StreamMessage{};
        hasData = false;
        return;
    }
    if (text.front() == ':')
        return;
    const auto colon = text.find(':');
    const std::string_view field = text.substr(0, colon);
    std::string_view value = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    if (value.starts_with(' '))
        value.remove_prefix(1);
    if (field == "event") {
        building.event = value;
    } else if (field == "data") {
        if (hasData)
            building.data += '\n';
        building.data += value;
        hasData = true;
    } else if (field == "id") {
        if (const auto id = decimal::parse<std::uint64_t>(value, decimal::Sign::refused))
            lastId = *id;
    }
}

} // namespace race
