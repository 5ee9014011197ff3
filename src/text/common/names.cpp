// SPDX-License-Identifier: GPL-3.0-or-later
// Names that both languages share: the ranks and the names of new ships.
#include "text/text.h"

#include <array>

namespace txt {

// Index 0 is Lieutenant, the lowest rank, up to 8, Admiral; promotion from rank 7 leads to index
// 8.
QString RankName(int index)
{
    static const std::array<const char*, 9> ranks = {
        "Lieutenant", "Lt. Commander", "Commander", "Captain", "Major",
        "Lt. Colonel", "Colonel", "General", "Admiral"};
    // std::array::at throws std::out_of_range for an index outside 0..8.
    return QString::fromUtf8(ranks.at(index));
}

// Index 0..99 picks a name for a new ship.
QString ShipName(int index)
{
    static const std::array<const char*, 100> ships = {
        "Ambassador", "Andromeda", "Antares", "Apollo", "Archimedes", "Ares", "Aries",
        "Armstrong", "Atlanta", "Aurora", "Bakerfield", "Berkeley", "Berlin", "Bismarck",
        "Botany Bay", "Bozeman", "Caledonia", "California", "Carolina", "Cassiopeia",
        "Challenger", "Charleston", "Colorado", "Columbia", "Columbus", "Concorde",
        "Constantinople", "Constellation", "Constitution", "Copernicus", "Corona",
        "Crazy Horse", "Defender", "Defiant", "Edison", "Endeavour", "Enterprise", "Equinox",
        "Excalibur", "Excelsior", "Exeter", "Falcon", "Farragut", "Fearless", "Galaxy",
        "Galileo", "Gemini", "Genesis", "Goodman", "Hawking", "Hercules", "Hermes", "Horizon",
        "Hydra", "India", "Intrepid", "Jolly Roger", "Justman", "Kingsley", "Kyoto",
        "Lexington", "Livingston", "London", "Magellan", "Maryland", "McKinley", "Melbourne",
        "Montevideo", "Nautilus", "Newton", "Olympia", "Orion", "Oxford", "Pegasus", "Phoenix",
        "Poseidon", "Prometheus", "Proxima", "Queensland", "Raven", "Reliant", "Renegade",
        "Saratoga", "Stargazer", "Stockholm", "Sutherland", "Toronto", "Utopia", "Victory",
        "Vienna", "Voyager", "Washington", "Wellington", "Xenon", "Yamaguchi", "Yamato",
        "Yellowstone", "Yokohama", "Yorktown", "Zambia"};
    // at() throws std::out_of_range outside 0..99; fromUtf8 is used here just as for the ranks.
    return QString::fromUtf8(ships.at(index));
}

}  // namespace txt
