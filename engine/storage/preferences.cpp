/*
 * Hands each call to a SaveStore over the section "preferences", a name that neither Main nor
 * Named can produce.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/save_store.h"

inline namespace engine {

bool Preferences::Has(std::string_view key) { return Store().Has(key); }

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
    // The copy makes T a std::string, so the result owns its text.
    return Store().Get(key, std::string(fallback));
}

void Preferences::SetText(std::string_view key, std::string_view value) { Store().Set(key, value); }

int Preferences::GetNumber(std::string_view key, int fallback) {
    return Store().Get(key, fallback);
}

void Preferences::SetNumber(std::string_view key, int value) { Store().Set(key, value); }

void Preferences::Remove(std::string_view key) { Store().Remove(key); }

void Preferences::Clear() { Store().Clear(); }

// The object holds only a section name, so one is made per call.
SaveStore Preferences::Store() { return SaveStore("preferences"); }

}  // namespace engine
