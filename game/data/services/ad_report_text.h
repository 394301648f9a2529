#pragma once

#include <string>

#include "engine/services/ad_mediation_client.h"

/// One line for the log: what happened to which kind of ad, with the details that came with it.
std::string AdReportText(const AdReport& report);
