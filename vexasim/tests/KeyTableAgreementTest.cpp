// The simulator's key tables and the protocol driver's are two readings of
// the same layout of the Vexa's blocks, written apart on purpose: they must
// agree entry by entry. A difference means one of them misreads the layout.
#include "protdrv32/src/KeyTables.hpp"
#include "vexasim/src/KeyTables.hpp"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

struct Place {
    std::string Name;
    char Letter;
    size_t Position;
    size_t Length;

    bool operator==(const Place&) const = default;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.Name << " '" << place.Letter << "' " << place.Position << "+" << place.Length;
}

std::vector<Place> Places(std::span<const vexa::prot::KeyEntry> table) {
    std::vector<Place> places;
    for (const auto& entry : table)
        places.push_back({std::string(entry.name), entry.letter, static_cast<size_t>(entry.position),
                          static_cast<size_t>(entry.length)});
    return places;
}

std::vector<Place> Places(std::span<const vexasim::KeyField> table) {
    std::vector<Place> places;
    for (const auto& field : table)
        places.push_back({std::string(field.Name), field.Letter, field.Position, field.Length});
    return places;
}

TEST(KeyTableAgreement, SimulatorAndDriverPlaceEveryValueAlike) {
    const struct {
        const char* Table;
        std::vector<Place> Driver;
        std::vector<Place> Simulator;
    } cases[] = {
        {"the Vexa's own data", Places(vexa::prot::VexaDataTable()), Places(vexasim::VexaKeyTable())},
        {"a Kyto-10 logger's data", Places(vexa::prot::Kyto10DataTable()), Places(vexasim::Kyto10KeyTable())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Table);
        ASSERT_FALSE(c.Driver.empty());
        EXPECT_EQ(c.Driver.size(), c.Simulator.size());
        for (size_t i = 0; i < std::min(c.Driver.size(), c.Simulator.size()); ++i)
            EXPECT_EQ(c.Driver[i], c.Simulator[i]) << "entry " << i + 1;
    }
}

} // namespace
