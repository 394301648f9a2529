/*
 * Reads the battlefield's layout from its JSON file. Each nested type has its own reader, reached
 * through the Required calls of the type around it, and numbers are checked against a range where
 * one is given.
 */
#include "game/scenes/battle/battlefield.h"

#include <algorithm>

#include "engine/base/config_reader.h"
#include "engine/scene/engine_local.h"
#include "engine/storage/config_file.h"

void ReadConfig(ConfigReader& in, Battlefield::HouseSite& house) {
    in.Required("model", house.model);
    in.Required("position", house.position);
    in.Required("size", house.size, 1, 20);
    in.Required("height", house.height, 1, 30);
    in.Required("door", house.door);

    // Measured from the centre along the axis where the door lies farther, as suits a square: with
    // a size of 6, a door 4 away along z passes, since 4 > 3, but one 2 away on both axes fails.
    const Vec2 toDoor = glm::abs(house.door - house.position);
    in.Check(std::max(toDoor.x, toDoor.y) > house.size / 2, "door", "a point outside the house");
}

void ReadConfig(ConfigReader& in, Battlefield::MineSite& mine) {
    in.Required("position", mine.position);
    in.Required("radius", mine.radius, 0.5, 10);
}

void ReadConfig(ConfigReader& in, Battlefield::Line& line) {
    in.Required("centre", line.centre);
    in.Required("size", line.size);
}

void ReadConfig(ConfigReader& in, Battlefield::Side& side) {
    in.Required("houses", side.houses);
    in.Required("mines", side.mines);
    in.Required("minerPoints", side.minerPoints);
    in.Required("lines", side.lines);
    in.Required("heroPoint", side.heroPoint);
}

void ReadConfig(ConfigReader& in, Battlefield& field) {
    in.Required("halfWidth", field.halfWidth, 18, 100);
    in.Required("halfLength", field.halfLength, 20, 100);
    // The river's upper limit is halfLength, so that must be read before it.
    in.Required("riverHalfWidth", field.riverHalfWidth, 0, field.halfLength);
    in.Required("watchDistance", field.watchDistance, 1, 100);
    in.Required("fords", field.fords);
    in.Required("side", field.side);
}

const Battlefield& Battlefield::Current() {
    struct Loaded {
        Battlefield field = LoadConfig<Battlefield>("config/battlefield.json");
    };
    return EngineLocal<Loaded>().field;
}
