/*
 * Tries the input twice: as the bytes of a saved record, and as the JSON text inside a record
 * written with a proper checksum.
 */
#include "engine/base/json.h"
#include "engine/host/headless_host.h"
#include "framework/data/savers/binary_saver.h"
#include "framework/data/savers/data_saver_container.h"
#include "tools/fuzz/fuzz.h"
#include "tools/fuzz/stored_tree.h"

using namespace Zentha::Pattern;
using DataBasic::BinarySaver::DataWrap;

void Fuzz(std::string_view input) {
    if (DataWrap record; Accepts([&] { record = DataWrap::FromBytes(input); })) {
        Demand(record.ToBytes() == input, "a record holds only what it declares");
    }

    // Mutations seldom keep a checksum, so the input also serves as the text of a sound record.
    if (!Accepts([&] { ParseJson(input); })) return;
    HeadlessHost host;
    Data::DataSaverContainer::Settings().USE_BINARY = true;
    DataBasic::BinarySaver::SaveBinary(input, "main");
    if (Accepts([] { Data::DataSaver("main"); })) {
        StoredTree::Load().Play();
    } else {
        // The saver refused the text, yet the file must still hold it unchanged, so nothing is
        // lost by the attempt.
        Demand(DataBasic::BinarySaver::LoadBinary("main") == input, "a refused file is kept");
    }
}
