/*
 * Both namespaces switch a component's object through one helper and differ only in the log
 * function they hand it.
 */
#include "framework/core/extensions/component_extension.h"

#include "engine/base/log.h"
#include "framework/core/diagnostics/debug.h"

namespace {

void SetActiveOrReport(Ref<Component> target, bool value, void (*report)(std::string_view)) {
    // This must come first, because the next line reaches through the reference to the object.
    if (!target) return report("Cannot switch a component that is missing or destroyed.");
    target->Object().SetActive(value);
}

}  // namespace

void Zentha::Common::ComponentExtension::SetActive(Ref<Component> target, bool value) {
    SetActiveOrReport(target, value, Debug::LogError);
}

void Utilities::Common::ComponentExtension::SetActive(Ref<Component> target, bool value) {
    SetActiveOrReport(target, value, Log::Error);
}
