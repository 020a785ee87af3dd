<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>RaceRefusal</name>
    <message>
        <source>The race server could not read the request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race does not take this name: use 1 to 10 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server could not read the board number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server could not read this word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server could not play this word on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server did not see your ticket for this race.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ticket is not one of this race&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ticket belongs to another racer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the racer who opened the race can start it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no race of that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server has no such page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server does not take this request here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This race is no longer open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This race is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A racer in this race already has this name; choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This race takes no more joins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race needs more racers before it can start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race has not started yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have left this race.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have played all your words in this race.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This word reached the race server out of turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This word differs from the one sent before for this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rematch waits until the race has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rematch no longer takes you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This race can take no more events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This race is already open twice for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request was too large for the race server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many race requests from here; wait a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server is full; try again in a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This race has as many watchers as it can take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The race server cannot answer now; try again shortly.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreRefusal</name>
    <message>
        <source>The score was sent incomplete; the server did not take it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score was sent garbled; the server did not take it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list does not take this name; use 1 to 10 plain characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not read the date of this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date of this game is not a real day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best word of this game is not one the list can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not know the best word of this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not read the best word&apos;s score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not read the game&apos;s score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best word cannot score what was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game with this best word can reach this score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s board and its record must be sent together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A result for the day&apos;s board needs the game&apos;s board and record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not read the board number of this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not read the record of this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of this game belongs to another board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server replayed this game and could not play it through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server replayed this game and found another best word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server replayed this game and its best word scored otherwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server replayed this game and found another total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not read the day of this board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A day&apos;s board counts only on its day and the day after.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game was not played on that day&apos;s board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list keeps this name off; choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many scores sent from here; wait a minute and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score server cannot store scores now; try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score server has no such page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score server does not take this request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score server does not take a request with a body.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request was too long for the high-score server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request was too large for the high-score server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high-score server does not show this page here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download asked for more than the file holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download asked for several parts at once.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
