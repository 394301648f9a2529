#pragma once

/// A marker for `TypeRecord::attributes`: a tool may show the class's methods as buttons.
struct InspectorButtonAttribute {};
