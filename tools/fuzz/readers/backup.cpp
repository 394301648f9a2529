/*
 * Restores an accepted backup into a stored tree, uses it for a while and demands that the result
 * can be backed up again.
 */
#include <string>

#include "engine/host/headless_host.h"
#include "framework/data/savers/backup_reader.h"
#include "framework/data/savers/data_saver_container.h"
#include "tools/fuzz/fuzz.h"
#include "tools/fuzz/stored_tree.h"

using namespace Zentha::Pattern::Data;

void Fuzz(std::string_view input) {
    // Starting an engine takes far longer than refusing a backup.
    if (!Accepts([&] { ReadBackup(input); })) return;

    HeadlessHost host;
    DataSaverContainer::Settings().USE_BINARY = true;
    StoredTree& tree = StoredTree::Load();
    // Outside `Accepts`, so an input that passed the reader must also import without an `Error`.
    tree.Import(input);
    tree.Play();
    Demand(Accepts([] { ReadBackup(DataSaverContainer::GetAllData()); }),
           "what was restored can be backed up and read again");
}
