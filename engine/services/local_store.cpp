/*
 * Sells products from a catalogue through a ServiceSheet. Connect matches the registered ids with
 * the catalogue, Buy opens the sheet, and Poll turns the player's answer into a journal entry or a
 * failure. Outcomes travel through `due`, a queue of steps that Poll runs, so no event is raised
 * inside the call that caused it. A purchase stays in the journal until Complete closes it, and
 * until then connecting or restoring delivers it again.
 */
#include "engine/services/local_store.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/guarded.h"
#include "engine/base/json.h"
#include "engine/storage/config_file.h"
#include "engine/storage/save_store.h"

inline namespace engine {
namespace {

/// The purchases that the game has not completed. It lives in the save, so that closing one and
/// saving its credit are a single commit.
class Journal {
public:
    /// The product of each transaction.
    using Entries = std::map<std::int64_t, std::string>;

    Entries OpenPurchases() const { return store.Get(OpenKey, Entries()); }

    StorePurchase Add(const std::string& productId) const {
        // The last number is stored apart from the entries, so closing a purchase never frees its
        // number: after 4 comes 5, even when the journal is empty.
        const std::int64_t transaction = store.Get<std::int64_t>(LastKey, 0) + 1;
        Entries entries = OpenPurchases();
        entries.emplace(transaction, productId);
        store.Set(OpenKey, entries);
        store.Set(LastKey, transaction);
        return {transaction, productId};
    }

    void Close(std::int64_t transaction) const {
        Entries entries = OpenPurchases();
        // Closing a transaction that is unknown or already closed writes nothing, so a second
        // Complete does no harm.
        if (entries.erase(transaction) > 0) store.Set(OpenKey, entries);
    }

private:
    static constexpr std::string_view OpenKey = "open";
    static constexpr std::string_view LastKey = "lastTransaction";

    SaveStore store = SaveStore::Named("purchases");
};

}  // namespace

static void ReadConfig(ConfigReader& in, LocalStore::Listing& listing) {
    in.Required("title", listing.title);
    in.Required("price", listing.price);
}

std::unique_ptr<StoreClient> StoreClient::MakeLocal() { return std::make_unique<LocalStore>(); }

LocalStore::LocalStore() { LoadConfig("config/store.json", catalogue); }

std::vector<StorePurchase> LocalStore::OpenPurchases() {
    std::vector<StorePurchase> purchases;
    // The map is sorted by transaction and the numbers only grow, which gives the order from
    // oldest to newest.
    for (const auto& [transaction, productId] : Journal().OpenPurchases()) {
        purchases.push_back({transaction, productId});
    }
    return purchases;
}

void LocalStore::Connect(std::vector<std::string> productIds) {
    due.emplace_back([this, ids = std::move(productIds)] { FinishConnecting(ids); });
}

const StoreProduct* LocalStore::FindProduct(std::string_view id) const {
    const auto product = std::ranges::find(products, id, &StoreProduct::id);
    // The pointer leads into `products`, so it must not be kept across a new connection, which
    // rebuilds that list.
    return product == products.end() ? nullptr : &*product;
}

void LocalStore::Buy(std::string_view productId) {
    const StoreProduct* product = FindProduct(productId);
    // An empty list means not connected. Testing it before the product gives the caller that
    // reason instead of UnknownProduct.
    if (products.empty()) return Fail(std::string(productId), StoreFailure::NotConnected);
    if (!product || !product->available) {
        return Fail(std::string(productId), StoreFailure::UnknownProduct);
    }
    if (sheet) {
        // A double tap on one product is one wish to buy it.
        if (productId != offeredId) Fail(product->id, StoreFailure::Busy);
        return;
    }
    offeredId = product->id;
    sheet = &ServiceSheet::Open({.name = "StoreSheet",
                                 .banner = "TEST PURCHASE",
                                 .title = product->title,
                                 .figure = product->priceText,
                                 .note = "This is not a real store.\nNo money is charged.",
                                 .decline = {CancelButton, "Cancel"},
                                 .accept = ServiceSheet::Choice{BuyButton, "Buy"}});
}

void LocalStore::Complete(const StorePurchase& purchase) { Journal().Close(purchase.transaction); }

void LocalStore::RedeliverOpenPurchases() {
    if (products.empty()) return;
    for (const StorePurchase& purchase : OpenPurchases()) Deliver(purchase);
}

void LocalStore::Restore(std::function<void(bool)> done) {
    // Consumables leave nothing to restore but what is still open.
    RedeliverOpenPurchases();
    // This step is queued behind the deliveries, so the purchases are raised before `done` hears
    // the result. The list is tested when the step runs, so a Connect queued earlier has finished
    // by then.
    due.emplace_back([this, done = std::move(done)] { done(!products.empty()); });
}

void LocalStore::Poll() {
    // Taking the queue out first lets a step add others, which then wait for the next frame. A
    // reconnection uses this: FinishConnecting raises `connected`, and the open purchases follow
    // one frame later.
    for (const auto& step : std::exchange(due, {})) Guarded(nullptr, step);
    if (sheet && sheet->IsAnswered()) TakeAnswer();
}

void LocalStore::FinishConnecting(const std::vector<std::string>& productIds) {
    products.clear();
    for (const std::string& id : productIds) {
        const auto listing = catalogue.find(id);
        // An id that the catalogue lacks is still listed, but as unavailable: FindProduct returns
        // it and Buy refuses it.
        products.push_back(listing == catalogue.end() ? StoreProduct{id}
                                                      : StoreProduct{id, listing->second.title,
                                                                     listing->second.price, true});
    }
    // This also holds for an empty list of ids. Clearing the products keeps the rule that a list
    // with entries means a connected store.
    if (std::ranges::none_of(products, &StoreProduct::available)) {
        products.clear();
        return connectionFailed.Raise(StoreFailure::NoProducts);
    }
    connected.Raise();
    RedeliverOpenPurchases();
}

void LocalStore::Fail(std::string productId, StoreFailure reason) {
    due.emplace_back(
        [this, id = std::move(productId), reason] { purchaseFailed.Raise(id, reason); });
}

void LocalStore::TakeAnswer() {
    // The answer has to be read before Close, which destroys the sheet that holds it.
    const bool bought = sheet->IsAccepted();
    sheet->Close();
    if (bought) {
        Deliver(Journal().Add(offeredId));
    } else {
        Fail(offeredId, StoreFailure::Cancelled);
    }
}

void LocalStore::Deliver(const StorePurchase& purchase) {
    // A frame later, so that the journal is on disk before the game hears of the purchase.
    due.emplace_back([this, purchase] {
        // One purchase can be queued twice, for example by Restore and RedeliverOpenPurchases in
        // the same frame. If the game completes it on the first delivery, the second finds it
        // closed and raises nothing.
        if (Journal().OpenPurchases().contains(purchase.transaction)) purchased.Raise(purchase);
    });
}

}  // namespace engine
