/*
 * Declares the records of a push message and a client that does nothing with them: its
 * initialisation is empty and it calls neither of its handlers itself. Code that assigns handlers
 * or asks for a notification needs no special case.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/engine_local.h"

namespace Zentha::Service::ZCloud {

/// The part of a push message that the player sees.
struct CloudNotification {
    std::string Title;
    std::string Body;
    std::string Icon;
    std::string Sound;
    std::string Badge;
    std::string Tag;
    std::string Color;
    std::string ClickAction;
    std::string BodyLocalizationKey;
    std::vector<std::string> BodyLocalizationArgs;
    std::string TitleLocalizationKey;
    std::vector<std::string> TitleLocalizationArgs;
};

struct CloudMessage {
    std::string ErrorDescription;
    std::string Error;
    std::string Priority;
    std::string MessageType;
    std::string MessageId;
    std::string RawData;
    std::map<std::string, std::string> Data;
    std::string CollapseKey;
    std::string To;
    std::string From;
    std::string Link;
    // Absent when the message has no visible part, so test it before reading a title or body.
    std::optional<CloudNotification> Notification;
    TimeLength TimeToLive;
    bool NotificationOpened = false;
};

/// Holds the place of the cloud's push client: no message or token ever arrives.
class ZCloudMessaging {
public:
    static ZCloudMessaging& Instance() { return EngineLocal<ZCloudMessaging>(); }

    void Initialize() {}
    std::optional<CloudNotification> Notification() const { return std::nullopt; }

    // Both handlers start empty. Calling an empty `std::function` throws `std::bad_function_call`,
    // so whoever raises one must test it first.
    std::function<void(const CloudMessage&)> onRecievedNotification;
    std::function<void(const std::string&)> onRecivedToken;
};

}  // namespace Zentha::Service::ZCloud
